#pragma once

#include "engine/serialization/EnumNames.h"
#include "engine/serialization/Forward.h"
#include "ui/sideui/MovableSideUI.h"

namespace Zelt::UI::SideUI {

// A panel that slides along X: shown at 0, hidden one panel width away (to the right for Left,
// to the left for Right). Its node is shown before it slides in and hidden once it has slid
// out, unless _isAlwaysActive keeps it shown.
class MovableSideUIAxisX : public MovableSideUI {
public:
    enum class MoveType { Left = 0, Right = 1 };

    void Show(std::function<void()> callback = {}) override;
    void Hide(std::function<void()> callback = {}) override;
    // Puts the panel at the shown or hidden position at once, and shows this component's node
    // when shown or always active (hides it otherwise).
    void SetActive(bool isActive);

    // Designer-set fields: _sideUI, _offset, _moveTime, _moveType, _isAlwaysActive.
    static void Describe(Engine::Fields<MovableSideUIAxisX>& f);

    void Awake() override;

private:
    void MoveTo(float x, std::function<void()> then);
    void SetX(float x);

    MoveType _moveType = MoveType::Left;
    bool _isAlwaysActive = false;
};

} // namespace Zelt::UI::SideUI

template <>
struct Engine::EnumNames<Zelt::UI::SideUI::MovableSideUIAxisX::MoveType> {
    using MoveType = Zelt::UI::SideUI::MovableSideUIAxisX::MoveType;
    static constexpr Engine::EnumName<MoveType> Table[] = {{"Left", MoveType::Left}, {"Right", MoveType::Right}};
};
