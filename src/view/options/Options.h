// What the options offer everywhere: the three switches, the help, and resetting the game.
#pragma once

#include "menu/ViewManager.h"

namespace quorvane {

class OptionsScreen;

class Options : public ViewManager {
protected:
    explicit Options(Menu& menu);

    OptionsScreen& screen() const { return _screen; }

private:
    void registerSwitch(Sprite& button, Sprite& tick, bool (*isOn)(), void (*setOn)(bool));

    OptionsScreen& _screen;
};

} // namespace quorvane
