#pragma once
// frm_option, the options editor: a child window of the main window that
// edits the options area (rows 224..255): 31 setting lists, the two
// power-on message lines, the ANI and PTT-ID codes, the two VFO frames, and
// its own transfer of the area with the chrome of every editor
// (link/ui/editor_window.h). Every edit goes straight into the image; the
// rules are plain code (options/opt_settings.h, opt_codes.h, vfo_record.h,
// opt_link.h), the window moves texts between them and its controls.
//
// The refresh Opt_Show brings every control in line with the image and
// stores nothing (core/painting.h): a byte past the end of its list shows no
// item, the message lines and the codes show closed up while their bytes
// stay as they are, and a VFO shows its record as it stands.
//
// The message lines, the ANI, the PTT-ID codes and the VFO frequencies are
// the window's boxes checked when left (core/box_leave.h): a text that
// reached one, however it came, is checked before anything stores or sends
// it (its leave, Write, Save, the whole-image write and ".dat" save). The
// message lines and the codes store every change as it stands; their check
// closes up what was typed (and centres a message line), the ANI's may
// refuse it, which stops the send or the save. A painting shows a box's
// text as it is until then, never closed up over bytes that hold it
// otherwise.

#include "link/ui/editor_window.h"
#include "platform/kit_list.h"
#include "platform/kit_text.h"

#include <vector>

class QLabel;
class VfoFrame;
struct OptSetting;
enum class PonLine;

class frm_option final : public EditorWindow {
public:
    frm_option();

    // The setting list and its label of an OptIdx_ index (nullptr for a byte
    // without a list).
    KitList* settingList(int index) const;
    QLabel* settingLabel(int index) const;

    QLabel* const Label_Ponmsg_Txt;
    KitText* const Text_PON_MSG_U;
    KitText* const Text_PON_MSG_D;
    QLabel* const Label_ANI;
    KitText* const Text_ANI;
    QLabel* const Label_Send_Begin;
    KitText* const Text_PttId_Begin;
    QLabel* const Label_Send_End;
    KitText* const Text_PttId_End;
    VfoFrame* const Frame_A;
    VfoFrame* const Frame_B;

    // The refresh: the mirror loaded from the image, the setting lists, the
    // message lines, the code boxes, VFO A, VFO B. Besides its own points
    // (load, activation, Default, Read, leaving a message or frequency box),
    // it runs as soon as something else replaces rows of the area (a ".dat"
    // file, a whole-image read). A box that holds a text not yet checked
    // keeps it.
    void Opt_Show();

protected:
    // Captions, placement, the transfer idle, the lists filled, the first
    // refresh, the bar hidden.
    void Form_Load() override;
    void Form_Activate() override;
    // The defaults replace the area, then the refresh.
    void Defaults() override;

private:
    struct SettingControls {
        const OptSetting* setting;
        QLabel* label;
        KitList* list;
    };

    // Fills every list: the VFO lists of frame A and of frame B, then the
    // setting lists, in the language LangChinese selects now.
    void Opt_InitControls();

    // Combo_Tdr_Click .. Combo_RPT_DL_Click: the chosen item stored.
    void Combo_Setting_Click(const SettingControls& controls);
    // Text_PON_MSG_U_Change / _KeyPress / _LostFocus, and the same of _D.
    // The change stores the line as it stands; the check (its leave, or
    // before a send or a save) closes up and centres it, then paints the
    // window.
    void Text_PON_MSG_Change(PonLine line, const KitText* box);
    void Text_PON_MSG_KeyPress(const KitText* box, int& key);
    void Text_PON_MSG_LostFocus(PonLine line, KitText* box);
    // Text_ANI_Change, Text_PttId_Begin_Change, Text_PttId_End_Change and
    // their key filters: the change stores the code as it stands.
    void Text_Code_Change(int row, const KitText* box);
    void Text_Code_KeyPress(const KitText* box, int& key);
    // The ANI check (Text_ANI_LostFocus); a code that passes, and a PTT-ID
    // code checked, is closed up (Text_PttId_Begin_LostFocus,
    // Text_PttId_End_LostFocus). Returns the refusal, not shown yet.
    std::optional<Message> Text_ANI_Check();
    void Text_Code_LostFocus(int row, KitText* box);
    // A message line or a code box joins the boxes checked when left;
    // returns its index there.
    int JoinPonLine(PonLine line, KitText* box);
    int JoinCode(int row, KitText* box);

    std::vector<SettingControls> settings_;
    // The ANI's bytes when its box last showed them, or when it last passed
    // its check: an ANI refused, which the box stores as it changes, is put
    // back to them when the window closes.
    MemoryImage::Row aniHeld_{};
    // The boxes in the order Opt_Show paints them.
    int ponUpper_ = -1;
    int ponLower_ = -1;
    int ani_ = -1;
    int pttIdBegin_ = -1;
    int pttIdEnd_ = -1;
};
