#pragma once
// The six editor windows, for tests that hold one rule over every editor as
// one table: a row per editor, and each editor loaded as its own class.

#include "channels/ui/frm_chann.h"
#include "channels/ui/frm_fm.h"
#include "options/ui/frm_option.h"
#include "signalling/ui/frm_2tone.h"
#include "signalling/ui/frm_5tone.h"
#include "signalling/ui/frm_dtmf.h"

#include <QMetaType>
#include <array>

enum class Editor { Channel, Fm, Options, Dtmf, TwoTone, FiveTone };
Q_DECLARE_METATYPE(Editor)

inline constexpr std::array<Editor, 6> kEditorWindows{Editor::Channel, Editor::Fm,
                                                            Editor::Options, Editor::Dtmf,
                                                            Editor::TwoTone, Editor::FiveTone};

// The column "editor" and a row per editor ("channel", "FM", "options",
// "DTMF", "two-tone", "five-tone").
void AddEditorRows();

// Loads the editor (no effect when it is loaded) and returns what f makes of
// it, f being called with the window as its own class.
template <class F> decltype(auto) WithEditor(Editor editor, F&& f)
{
    switch (editor) {
    case Editor::Channel:
        return f(Windows::Load<frm_chann>());
    case Editor::Fm:
        return f(Windows::Load<frm_FM>());
    case Editor::Options:
        return f(Windows::Load<frm_option>());
    case Editor::Dtmf:
        return f(Windows::Load<frm_dtmf>());
    case Editor::TwoTone:
        return f(Windows::Load<frm_2tone>());
    case Editor::FiveTone:
        break;
    }
    return f(Windows::Load<frm_5tone>());
}

// Loads the editor and returns it.
Window* LoadEditor(Editor editor);
