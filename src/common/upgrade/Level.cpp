/*
 * Keeps a level and its maximum together by listening to the maximum's own change event. Set and
 * Upgrade cap the result at the maximum, while Worsen stops at 0.
 */
#include "common/upgrade/Level.h"

#include "common/increments/IntWrapping.h"

namespace Zelt::Common::Upgrade {

using Increments::WrapAdd;
using Increments::WrapSub;

Level::Level(int value, int maxValue) : _maxValue(maxValue) {
    _maxValue.ValueChanged().Add<&Level::MaxValueOnValueChanged>(this);
    // Goes through Set so that the starting level is capped too: Level(7, 5) starts at 5.
    Set(value);
}

Level::~Level() { _maxValue.ValueChanged().Remove<&Level::MaxValueOnValueChanged>(this); }

void Level::Set(int value) {
    const int maxValue = _maxValue.Value();
    _value = value < maxValue ? value : maxValue;
    _valueChanged.Raise(_value);
}

void Level::Upgrade(int value) { Set(WrapAdd(_value, value)); }

void Level::Worsen(int value) {
    // Level 3 lowered by 5 gives -2, which is stored as 0.
    const int lowered = WrapSub(_value, value);
    _value = lowered > 0 ? lowered : 0;
    _valueChanged.Raise(_value);
}

bool Level::IsMax() const { return _value == _maxValue.Value(); }

// Runs on every write to the maximum. With the level at 8, a new maximum of 5 stores 5 and raises
// ValueChanged.
void Level::MaxValueOnValueChanged(int maxValue) {
    // A raised maximum leaves the level where it is.
    if (maxValue < _value) {
        _value = maxValue;
        _valueChanged.Raise(_value);
    }
}

} // namespace Zelt::Common::Upgrade
