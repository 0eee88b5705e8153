#!/usr/bin/env python3
"""Reads Windows files the checks under wine look into.

    windows-files.py version <file.exe>    its version information, as Explorer's Details
                                           tab lists it, one "Name: value" a line
    windows-files.py manifest <file.exe>   its application manifest, as the file carries it
    windows-files.py shortcut <file.lnk>   the path of the file a shell link leads to

Only the standard library: the PE headers, the resource directory and VS_VERSIONINFO are
read as Microsoft's PE/COFF format lays them out, a shell link as [MS-SHLLINK] does.
"""
import struct
import sys

RT_VERSION = 16
RT_MANIFEST = 24


class PeFile:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        if self.data[:2] != b"MZ":
            raise ValueError(f"{path}: not an MZ executable")
        pe = struct.unpack_from("<I", self.data, 0x3C)[0]
        if self.data[pe:pe + 4] != b"PE\0\0":
            raise ValueError(f"{path}: no PE header")
        sections, optional_size = struct.unpack_from("<2xH12xH", self.data, pe + 4)
        optional = pe + 24
        magic = struct.unpack_from("<H", self.data, optional)[0]
        # The data directories follow the optional header's fixed part (PE32 or PE32+).
        directories = optional + (96 if magic == 0x10B else 112)
        self.resource_rva, self.resource_size = struct.unpack_from("<II", self.data, directories + 2 * 8)
        self.sections = []
        table = optional + optional_size
        for i in range(sections):
            size, rva, raw_size, raw = struct.unpack_from("<8xIIII", self.data, table + 40 * i)
            self.sections.append((rva, max(size, raw_size), raw))

    def offset(self, rva):
        for start, size, raw in self.sections:
            if start <= rva < start + size:
                return raw + rva - start
        raise ValueError(f"address {rva:#x} is in no section")

    def resources(self, kind):
        """The data of every resource of this type: (name or id, language, bytes)."""
        if not self.resource_rva:
            return []
        base = self.offset(self.resource_rva)

        def entries(directory):
            named, numbered = struct.unpack_from("<12xHH", self.data, base + directory)
            for i in range(named + numbered):
                name, target = struct.unpack_from("<II", self.data, base + directory + 16 + 8 * i)
                yield name, target

        found = []
        for type_id, type_target in entries(0):
            if type_id != kind or not type_target & 0x80000000:
                continue
            for name, name_target in entries(type_target & 0x7FFFFFFF):
                for language, leaf in entries(name_target & 0x7FFFFFFF):
                    rva, size = struct.unpack_from("<II", self.data, base + leaf)
                    at = self.offset(rva)
                    found.append((name, language, self.data[at:at + size]))
        return found


def read_block(data, at):
    """One VS_VERSIONINFO-style block: (key, value bytes, children, end)."""
    length, value_length, text = struct.unpack_from("<HHH", data, at)
    end = at + length
    key_start = at + 6
    key_end = key_start
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[key_start:key_end].decode("utf-16-le")
    value_at = (key_end + 2 + 3) & ~3
    value_bytes = value_length * 2 if text else value_length
    value = data[value_at:value_at + value_bytes]
    children = []
    child = (value_at + value_bytes + 3) & ~3
    while child < end:
        block = read_block(data, child)
        children.append(block)
        child = (block[3] + 3) & ~3
    return key, value, children, end


def version_fields(data):
    key, fixed, children, _ = read_block(data, 0)
    if key != "VS_VERSION_INFO":
        raise ValueError("not a VS_VERSIONINFO resource")
    signature, _, ms, ls, product_ms, product_ls = struct.unpack_from("<IIIIII", fixed)
    if signature != 0xFEEF04BD:
        raise ValueError("no VS_FIXEDFILEINFO")
    file_type = struct.unpack_from("<I", fixed, 36)[0]
    fields = {
        "Fixed file version": f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}",
        "Fixed product version": f"{product_ms >> 16}.{product_ms & 0xFFFF}."
                                 f"{product_ls >> 16}.{product_ls & 0xFFFF}",
        "Type": {1: "Application", 2: "Application extension"}.get(file_type, str(file_type)),
    }
    strings = {}
    for child_key, _, grandchildren, _ in children:
        if child_key == "StringFileInfo":
            for table_key, _, entries, _ in grandchildren:
                fields["String table"] = table_key
                for name, value, _, _ in entries:
                    strings[name] = value.decode("utf-16-le").rstrip("\0")
        elif child_key == "VarFileInfo":
            for name, value, _, _ in grandchildren:
                if name == "Translation":
                    language, code_page = struct.unpack_from("<HH", value)
                    fields["Translation"] = f"{language:04x} {code_page}"
    return fields, strings


def shortcut_target(path):
    """The local path in a shell link's LinkInfo: its base path and common path suffix."""
    with open(path, "rb") as f:
        data = f.read()
    header_size, flags = struct.unpack_from("<I16xI", data, 0)
    if header_size != 0x4C:
        raise ValueError(f"{path}: not a shell link")
    at = header_size
    if flags & 0x1:  # HasLinkTargetIDList
        at += 2 + struct.unpack_from("<H", data, at)[0]
    if not flags & 0x2:  # HasLinkInfo
        raise ValueError(f"{path}: the link has no local path")
    info = at
    size, info_header, info_flags, _, base, _, suffix = struct.unpack_from("<7I", data, info)
    if not info_flags & 0x1:  # VolumeIDAndLocalBasePath
        raise ValueError(f"{path}: the link has no local path")

    def text(offset, wide):
        start = info + offset
        if wide:
            end = start
            while data[end:end + 2] != b"\0\0":
                end += 2
            return data[start:end].decode("utf-16-le")
        return data[start:data.index(b"\0", start)].decode("cp1252")

    if info_header >= 0x24:
        base_wide, suffix_wide = struct.unpack_from("<II", data, info + 28)
        return text(base_wide, True) + text(suffix_wide, True)
    return text(base, False) + text(suffix, False)


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("version", "manifest", "shortcut"):
        sys.exit(__doc__)
    if sys.argv[1] == "shortcut":
        print(shortcut_target(sys.argv[2]))
        return
    pe = PeFile(sys.argv[2])
    if sys.argv[1] == "manifest":
        for _, _, data in pe.resources(RT_MANIFEST):
            sys.stdout.write(data.decode("utf-8"))
        return
    found = pe.resources(RT_VERSION)
    if not found:
        sys.exit(f"{sys.argv[2]}: no version information")
    fields, strings = version_fields(found[0][2])
    # Explorer's Details tab, in its order, then the rest of the string table.
    details = [
        ("File description", strings.get("FileDescription")),
        ("Type", fields["Type"]),
        ("File version", fields["Fixed file version"]),
        ("Product name", strings.get("ProductName")),
        ("Product version", strings.get("ProductVersion")),
        ("Copyright", strings.get("LegalCopyright")),
        ("Original filename", strings.get("OriginalFilename")),
    ]
    for name, value in details:
        if value is not None:
            print(f"{name}: {value}")
    shown = {"FileDescription", "ProductName", "ProductVersion", "LegalCopyright", "OriginalFilename"}
    for name, value in strings.items():
        if name not in shown:
            print(f"{name}: {value}")
    for name in ("Fixed product version", "String table", "Translation"):
        if name in fields:
            print(f"{name}: {fields[name]}")


if __name__ == "__main__":
    main()
