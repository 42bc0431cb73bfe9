// Three pieces that must move from the first column to another, one at a time and never onto a smaller one.
#include "escapes/Room.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorvane {
namespace {

class TowerOfHanoi final : public Puzzle {
public:
    TowerOfHanoi(Room& room, SpriteLists pictures, const Objects& areas, Objects markers, const SolvedOptions& options)
        : Puzzle(room, options.predicate), _pictures(std::move(pictures)), _areas(areas), _markers(std::move(markers)),
          _onSolved(options.onSolved) {
        wireEach(areas, [this](std::size_t column) { tap(column); });
    }

private:
    static constexpr std::size_t PIECE_COUNT = 3;
    static constexpr std::size_t START_COLUMN = 0;

    /// A column's pictures show the largest piece at its one height, then the next at its two, then the smallest.
    static std::size_t pictureOf(std::size_t piece, std::size_t height) {
        return (std::size_t{1} << (PIECE_COUNT - piece)) - 1 + height;
    }

    void tap(std::size_t column) {
        if (!_selected) {
            if (!_columns[column].empty()) {
                _selected = column;
                show(_markers[column], AT_ONCE);
            }
        } else if (column == *_selected) {
            deselect();
        } else if (_columns[column].empty() || _columns[*_selected].back() < _columns[column].back()) {
            moveSelectedPieceTo(column);
        }
    }

    void moveSelectedPieceTo(std::size_t column) {
        const std::size_t piece = _columns[*_selected].back();
        _columns[*_selected].pop_back();
        _columns[column].push_back(piece);
        redraw();
        room().announce("TowerOfHanoi.moved.piece" + std::to_string(piece));
        deselect();
        if (column != START_COLUMN && _columns[column].size() == PIECE_COUNT) {
            hideAll(_areas, AT_ONCE);
            Utility::execute(_onSolved);
        }
    }

    void deselect() {
        hide(_markers[*_selected], AT_ONCE);
        _selected.reset();
    }

    void redraw() {
        for (const SpriteList& pictures : _pictures) {
            hideAll(pictures, AT_ONCE);
        }
        for (std::size_t column = 0; column < _columns.size(); ++column) {
            for (std::size_t height = 0; height < _columns[column].size(); ++height) {
                show(*_pictures[column][pictureOf(_columns[column][height], height)], AT_ONCE);
            }
        }
    }

    SpriteLists _pictures;
    Objects _areas;
    Objects _markers;
    Action _onSolved;
    /// The sizes of each column's pieces, from the bottom up.
    std::array<std::vector<std::size_t>, 3> _columns{{{3, 2, 1}, {}, {}}};
    std::optional<std::size_t> _selected;
};

} // namespace

void Room::actionTowerOfHanoi(const SpriteLists& columns, const Objects& areas, const Objects& markers,
                              const SolvedOptions& options) {
    addPuzzle<TowerOfHanoi>(columns, areas, markers, options);
}

} // namespace quorvane
