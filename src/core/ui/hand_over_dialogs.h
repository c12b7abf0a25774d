#pragma once
// The six hand-over file dialogs (".adj", ".sig" and ".menu", open and save).
// Each checks the name like the ".dat" dialogs, leaves the chosen file's path
// in FileName and closes; it touches no file. No menu or button opens them
// and no editor takes a file from them (the options and signalling editors'
// Close unloads the ".menu" pair). Each is a separate window centred on the
// screen; loaded with Windows::LoadForward, which brings a loaded one
// forward.

#include "core/ui/file_dialog.h"

class HandOverDialog : public FileDialog {
public:
    explicit HandOverDialog(FileDialogSetup setup);

protected:
    void accept(const QString& path) override;
};

class Form_open_adj final : public HandOverDialog {
public:
    Form_open_adj();
};
class Form_save_adj final : public HandOverDialog {
public:
    Form_save_adj();
};
class Form_open_sig final : public HandOverDialog {
public:
    Form_open_sig();
};
class Form_save_sig final : public HandOverDialog {
public:
    Form_save_sig();
};
class Form_open_menu final : public HandOverDialog {
public:
    Form_open_menu();
};
class Form_save_menu final : public HandOverDialog {
public:
    Form_save_menu();
};
