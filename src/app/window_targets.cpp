#include "app/window_targets.h"

#include "alignment/ui/frm_adj_txp.h"
#include "app/form_setup.h"
#include "channels/ui/frm_chann.h"
#include "channels/ui/frm_fm.h"
#include "core/ui/form_open_chann.h"
#include "core/ui/form_save_chann.h"
#include "core/ui/form_type.h"
#include "core/ui/frm_about.h"
#include "link/ui/form_comm_read.h"
#include "link/ui/form_comm_write.h"
#include "link/ui/form_write_password.h"
#include "options/ui/frm_option.h"
#include "platform/window.h"
#include "signalling/ui/frm_2tone.h"
#include "signalling/ui/frm_5tone.h"
#include "signalling/ui/frm_dtmf.h"

std::function<void(TargetAction, Target)> onTargetAction;

namespace {

struct Wiring {
    void (*load)() = nullptr;
    void (*unload)() = nullptr;
    // The loaded window whose transfer runs, or nullptr: a fresh opening
    // brings it forward instead (nullptr for windows without a transfer).
    Window* (*running)() = nullptr;
};

template <class T> Wiring Wired()
{
    return {[] { Windows::Load<T>(); }, [] { Windows::Unload<T>(); }};
}

bool TransferRuns(const WholeImageDialog& dialog)
{
    return dialog.transfer().underWay();
}

bool TransferRuns(const EditorWindow& editor)
{
    return editor.link().underWay();
}

bool TransferRuns(const Form_Write_PassWord& dialog)
{
    return dialog.link().underWay();
}

// A window with a transfer of its own: a dialog opened fresh from the menus,
// or an editor the toolbar and the FM item make room for.
template <class T> Wiring WiredTransfer()
{
    Wiring wiring = Wired<T>();
    wiring.running = []() -> Window* {
        T* loaded = Windows::Find<T>();
        return loaded != nullptr && TransferRuns(*loaded) ? loaded : nullptr;
    };
    return wiring;
}

// Every window is wired; a value outside the targets opens nothing.
const Wiring NotBuilt{};

Wiring WiringOf(Target target)
{
    switch (target) {
    case Target::frm_chann:
        return WiredTransfer<frm_chann>();
    case Target::frm_FM:
        return WiredTransfer<frm_FM>();
    case Target::Form_setup:
        return Wired<Form_setup>();
    case Target::Form_type:
        return Wired<Form_type>();
    case Target::frmAbout:
        return Wired<frmAbout>();
    case Target::Form_open_chann:
        return Wired<Form_open_chann>();
    case Target::Form_save_chann:
        return Wired<Form_save_chann>();
    case Target::Form_Comm_Read:
        return WiredTransfer<Form_Comm_Read>();
    case Target::Form_Comm_Write:
        return WiredTransfer<Form_Comm_Write>();
    case Target::Form_Write_PassWord:
        return WiredTransfer<Form_Write_PassWord>();
    case Target::frm_Adj_Txp:
        return WiredTransfer<frm_Adj_Txp>();
    case Target::frm_2tone:
        return WiredTransfer<frm_2tone>();
    case Target::frm_5tone:
        return WiredTransfer<frm_5tone>();
    case Target::frm_option:
        return WiredTransfer<frm_option>();
    case Target::frm_dtmf:
        return WiredTransfer<frm_dtmf>();
    }
    return NotBuilt;
}

}  // namespace

void LoadTarget(Target target)
{
    if (onTargetAction)
        onTargetAction(TargetAction::Load, target);
    if (const Wiring wiring = WiringOf(target); wiring.load != nullptr)
        wiring.load();
}

void UnloadTarget(Target target)
{
    if (onTargetAction)
        onTargetAction(TargetAction::Unload, target);
    if (const Wiring wiring = WiringOf(target); wiring.unload != nullptr)
        wiring.unload();
}

void UnloadIdleTarget(Target target)
{
    if (onTargetAction)
        onTargetAction(TargetAction::Unload, target);
    const Wiring wiring = WiringOf(target);
    if (wiring.running != nullptr && wiring.running() != nullptr)
        return;  // its transfer goes on, and the window with it
    if (wiring.unload != nullptr)
        wiring.unload();
}

void LoadFreshTarget(Target target)
{
    // A transfer under way is not ended by opening its window again: the
    // window comes forward and its transfer goes on.
    if (const Wiring wiring = WiringOf(target); wiring.running != nullptr) {
        if (Window* running = wiring.running()) {
            Windows::BringForward(running);
            return;
        }
    }
    UnloadTarget(target);
    LoadTarget(target);
}
