#pragma once

#include "engine/serialization/EnumNames.h"
#include "engine/serialization/Forward.h"
#include "ui/sideui/MovableSideUI.h"

namespace Zelt::UI::SideUI {

// A panel that slides along Y. Where it stands when created is its hidden position; shown is
// _offset further (or, with _offset 0, its own height): up for Up, down for every other type.
// Each slide starts 0.05 s after it is asked for.
class MovableSideUIAxisY : public MovableSideUI {
public:
    enum class MoveType { Up = 0, Down = 1, Left = 2, Right = 3 };

    static constexpr float MoveDelay = 0.05f;

    void Show(std::function<void()> callback = {}) override;
    void Hide(std::function<void()> callback = {}) override;

    // Designer-set fields: _sideUI, _offset, _moveTime, _moveType.
    static void Describe(Engine::Fields<MovableSideUIAxisY>& f);

    void Awake() override;

private:
    void MoveTo(float y, std::function<void()> then);

    MoveType _moveType = MoveType::Up;
};

} // namespace Zelt::UI::SideUI

template <>
struct Engine::EnumNames<Zelt::UI::SideUI::MovableSideUIAxisY::MoveType> {
    using MoveType = Zelt::UI::SideUI::MovableSideUIAxisY::MoveType;
    static constexpr Engine::EnumName<MoveType> Table[] = {
        {"Up", MoveType::Up}, {"Down", MoveType::Down}, {"Left", MoveType::Left}, {"Right", MoveType::Right}};
};
