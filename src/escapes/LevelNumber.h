// The level indicator: a picture for the number of the level.
#pragma once

#include <memory>

namespace quorvane {

class LevelNumberView;

class LevelNumber {
public:
    static constexpr int LEVEL_NONE = -2;
    static constexpr int LEVEL_SPECIAL = 666;

    LevelNumber();
    ~LevelNumber();

    int level() const { return _level; }
    /// A level that has no picture shows none.
    void setLevel(int level);
    LevelNumberView& view() const { return *_view; }

private:
    void setPictureShown(bool isShown) const;

    std::unique_ptr<LevelNumberView> _view;
    int _level = LEVEL_NONE;
};

} // namespace quorvane
