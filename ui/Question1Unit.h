#pragma once

#include "ErrorBox.h"
#include "RegionalSettings.h"
#include "ScreenReaderNotice.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Ui {
class TfrmQuestion1;
}

class TTypeAhead;

// The desk's one window, built from Question1Unit.ui. Its controls are private; they carry
// the names the window description gives them, by which tests find them.
class TfrmQuestion1 : public QWidget {
    Q_OBJECT
public:
    // Asks the operator for one text: caption, prompt, default text -> the answer.
    using TPrompt = std::function<QString(const QString& caption, const QString& prompt,
                                          const QString& defaultText)>;

    explicit TfrmQuestion1(const athletics::TRegionalSettings& settings, QWidget* parent = nullptr);
    ~TfrmQuestion1() override;

    // The prompts go through the modal input dialog unless another asker is set.
    void SetPrompt(TPrompt prompt);

    // A failed click is shown in the error box unless another display is set.
    void SetErrorDisplay(TErrorDisplay display);

    // The dynamic properties of Question1Unit.ui that the window applies as its look; the
    // colour ones hold names SystemColour knows.
    static const QStringList& LookProperties();

    // Shows the window in the middle of its screen's work area, its frame included, or at the
    // work area's top-left where it is larger.
    void ShowCentred();

    // The name tag of the last successful "Question 1.2", shown again by "Question 1.3".
    std::string sNameTag;

private:
    // The buttons' handlers, connected to their clicked() signals when the window is made.
    void btnQuestion11Click();
    void btnQuestion12Click();
    void btnQuestion13Click();
    void btnQuestion14Click();
    void btnCloseClick();

    // The look the window description gives beyond what uic sets: character heights, colours,
    // cursors over text areas, labels wide enough for their text.
    void ApplyFonts();
    void ApplyColours();
    void ApplyTextAreaCursors();
    void FitLabels();
    void KeepInputsOnOneLine();
    // The output boxes' tab stops, set once.
    void SetTabStops();

    // A click that writes into the output boxes: their tab stops set, its failures reported.
    void RunWritingClick(void (TfrmQuestion1::*work)());
    void MakeNameTag();
    void ShowAgeGroup();
    void RunTill();
    QString Ask(const QString& caption, const QString& prompt, const QString& defaultText);
    // Tells a screen reader the lines a click added to a box, after the box's name.
    void Announce(const QString& box, const std::vector<std::string>& lines);

    std::unique_ptr<Ui::TfrmQuestion1> ui_;
    athletics::TRegionalSettings settings_;
    TPrompt prompt_;
    TErrorDisplay errorDisplay_;
    TTypeAhead* typeAhead_;
    bool tabStopsSet_ = false;
    TScreenReaderNotice* notice_;
};
