// The dialogue box: one line of text, a hint to tap, and a portrait. A skin gives it its looks.
#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"

#include <functional>
#include <string>
#include <vector>

namespace quorvane {

class Actor : public Sprite {
public:
    Actor();

    const std::string& line() const { return _dialogText.text(); }
    void setLine(std::string line) { _dialogText.setText(std::move(line)); }
    bool tapToContinue() const { return _dialogContinue.visible(); }
    void setTapToContinue(bool isShown) { _dialogContinue.setVisible(isShown); }

    /// Shows the actor and the line. `onComplete` runs at the next tap, or at once without `tapToContinue`.
    void deliverLine(std::string line, bool tapToContinue, std::function<void()> onComplete = {});
    void simulateClick();

    /// The part that takes the tap.
    Sprite& background() { return _background; }

private:
    void endLine();

    Sprite _background;
    TextField _dialogText;
    TextField _dialogContinue;
    Sprite _portrait;
    /// More than one when a line was replaced before its tap.
    std::vector<std::function<void()>> _waiting;
    Handle _tapListener;
};

} // namespace quorvane
