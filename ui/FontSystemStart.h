#pragma once

#include <thread>

// Starts the platform's font system on a second thread while QApplication connects to the
// display: where Qt draws text through fontconfig, reading its configuration takes several
// milliseconds that the first window would otherwise wait for. Wait() before the first
// window is made. On other platforms it does nothing.
class TFontSystemStart {
public:
    TFontSystemStart();
    ~TFontSystemStart();
    TFontSystemStart(const TFontSystemStart&) = delete;
    TFontSystemStart& operator=(const TFontSystemStart&) = delete;

    void Wait();

private:
    std::thread thread_;
};
