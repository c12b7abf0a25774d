/*
 * Supplies the setups of the six hand-over dialogs and their shared accept(), which only unloads
 * the window. Each setup function returns a pattern, a rule holding one extension, and four texts
 * in FileDialogTexts order. Those texts are the caption, the name label, the bad-character message
 * and the bad-extension message. The open dialogs share kOpenFile and the save dialogs share
 * kSaveFile. The ".sig" and ".menu" saves share kKeepDefaultSuffix, while the ".adj" save spells
 * its own English text with a full-width exclamation mark.
 */
#include "core/ui/hand_over_dialogs.h"

namespace {

const BiText kOpenFile{QStringLiteral("打开文件名："), QStringLiteral("Open File:")};
const BiText kSaveFile{QStringLiteral("保存文件名："), QStringLiteral("Save File:")};
const BiText kKeepDefaultSuffix{QStringLiteral("建议不要修改系统默认的文件后缀名！"),
                                QStringLiteral("Advice don't modify file suffix name of system default.")};

// The braces follow FileDialogSetup: the pattern, then the rule built from the extension alone,
// then the four texts.
FileDialogSetup AdjOpen()
{
    return {QStringLiteral("*.adj"),
            {QStringLiteral(".adj")},
            {{QStringLiteral("打开调整参数文件"), QStringLiteral("Open Adjust File")},
             kOpenFile,
             {QStringLiteral("打开信道参数文件名无效 "),
              QStringLiteral("Open the file name of channel parameter is nullity ")},
             {QStringLiteral("无效的调整参数文件后缀名！"),
              QStringLiteral("Nullity file suffix name of adjust parameter.")}}};
}

FileDialogSetup AdjSave()
{
    return {QStringLiteral("*.adj"),
            {QStringLiteral(".adj")},
            {{QStringLiteral("保存调整参数文件"), QStringLiteral("Save Adjust File")},
             kSaveFile,
             {QStringLiteral("保存调整参数所需要的文件名无效 "),
              QStringLiteral("Store the file name of adjust parameter need is nullity. ")},
             {QStringLiteral("建议不要修改系统默认的文件后缀名！"),
              QStringLiteral("Advice don't modify file suffix name of system default ！")}}};
}

FileDialogSetup SigOpen()
{
    return {QStringLiteral("*.sig"),
            {QStringLiteral(".sig")},
            {{QStringLiteral("打开信令参数文件"), QStringLiteral("Open Signal File")},
             kOpenFile,
             {QStringLiteral("打开信令参数文件名无效 "),
              QStringLiteral("Open the file name of Signal parameter is nullity. ")},
             {QStringLiteral("无效的信令参数文件后缀名！"),
              QStringLiteral("Nullity file suffix name of Signal parameter.")}}};
}

FileDialogSetup SigSave()
{
    return {QStringLiteral("*.sig"),
            {QStringLiteral(".sig")},
            {{QStringLiteral("保存信令参数文件"), QStringLiteral("Save Signal File ")},
             kSaveFile,
             {QStringLiteral("保存信令参数所需要的文件名无效 "),
              QStringLiteral("Store the file name of Signal parameter need is nullity.")},
             kKeepDefaultSuffix}};
}

FileDialogSetup MenuOpen()
{
    return {QStringLiteral("*.menu"),
            {QStringLiteral(".menu")},
            {{QStringLiteral("打开可选参数文件"), QStringLiteral("Open Optional File")},
             kOpenFile,
             {QStringLiteral("打开系统参数文件名无效 "),
              QStringLiteral("Open the file name of system parameter is nullity. ")},
             {QStringLiteral("无效的系统参数文件后缀名！"),
              QStringLiteral("Nullity file suffix name of system parameter.")}}};
}

FileDialogSetup MenuSave()
{
    return {QStringLiteral("*.menu"),
            {QStringLiteral(".menu")},
            {{QStringLiteral("保存可选参数文件"), QStringLiteral("Save Optional File ")},
             kSaveFile,
             {QStringLiteral("保存系统参数所需要的文件名无效 "),
              QStringLiteral("Store the file name of system parameter need is nullity.")},
             kKeepDefaultSuffix}};
}

}  // namespace

// WindowKind::TopLevel is what makes FileDialog set the window's own dialog flags and centre it on
// the available screen in Form_Load.
HandOverDialog::HandOverDialog(FileDialogSetup setup)
    : FileDialog(WindowKind::TopLevel, std::move(setup))
{
}

// The path argument goes unused. Once the name check has passed, the window unloads at once and
// shows no message, unlike the ".dat" dialogs, which report the outcome of their file work.
void HandOverDialog::accept(const QString&)
{
    Windows::Unload(this);
}

// Each subclass only picks its setup; the setup function runs first because its result is the
// FileDialog base's argument.
Form_open_adj::Form_open_adj()
    : HandOverDialog(AdjOpen())
{
}
Form_save_adj::Form_save_adj()
    : HandOverDialog(AdjSave())
{
}
Form_open_sig::Form_open_sig()
    : HandOverDialog(SigOpen())
{
}
Form_save_sig::Form_save_sig()
    : HandOverDialog(SigSave())
{
}
Form_open_menu::Form_open_menu()
    : HandOverDialog(MenuOpen())
{
}
Form_save_menu::Form_save_menu()
    : HandOverDialog(MenuSave())
{
}
