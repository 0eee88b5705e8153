#pragma once

#include "RegionalSettings.h"
#include "ui_Question1Unit.h"

#include <QWidget>

#include <functional>
#include <string>

// The desk's one window, built from Question1Unit.ui; its controls are reachable by the
// names the description gives them.
class TfrmQuestion1 : public QWidget, public Ui::TfrmQuestion1 {
    Q_OBJECT
public:
    // Asks the operator for one text: caption, prompt, default text -> the answer.
    using TPrompt = std::function<QString(const QString& caption, const QString& prompt,
                                          const QString& defaultText)>;

    explicit TfrmQuestion1(const athletics::TRegionalSettings& settings, QWidget* parent = nullptr);

    // The prompts go through the modal input dialog unless another asker is set.
    void SetPrompt(TPrompt prompt);

    // Shows the window in the middle of its screen.
    void ShowCentred();

    // The name tag of the last successful "Question 1.2", shown again by "Question 1.3".
    std::string sNameTag;

public slots:
    void btnQuestion11Click();
    void btnQuestion12Click();
    void btnQuestion13Click();
    void btnQuestion14Click();
    void btnCloseClick();

protected:
    bool event(QEvent* event) override;

private:
    void ApplyDescription();
    void QueueClicks();
    QString Ask(const QString& caption, const QString& prompt, const QString& defaultText);

    athletics::TRegionalSettings settings_;
    TPrompt prompt_;
    bool iconRequested_ = false;
};
