#pragma once
// The path the last confirmed file dialog accepted. The ".dat" dialogs do
// their file work themselves; the ".adj", ".sig" and ".menu" dialogs leave
// their name here and close, and no window opens them, so no editor ever
// takes a file from it. It stays as the one record of what a dialog
// accepted (the file dialogs' tests read it).

#include <QString>

extern QString FileName;
