/*
 * A model selection dialog: an editable combo of seven model names, a label with the chosen row's
 * band limits, and Confirm and Cancel. Form_Load fills the combo, selects the stored ModelIndex
 * clamped to 0..6, shows that row's band, sets TypeText and calls SetModelVhfBand for the row.
 * Choosing a row updates the band label and TypeText. Typing in the combo is undone by putting
 * TypeText back. Confirm stores the row in ModelIndex and applies its band before unloading;
 * Cancel only unloads.
 */
#include "core/ui/form_type.h"

#include "core/band_limits.h"
#include "core/language.h"
#include "core/model_bands.h"
#include "core/numbers.h"
#include "platform/kit_focus.h"
#include "platform/mdi_frame.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace {
const BiText kCaption{QStringLiteral("机型选择"), QStringLiteral("Model Select")};
const BiText kConfirm{QStringLiteral("确 定"), QStringLiteral("Confirm")};
const BiText kCancel{QStringLiteral("取 消"), QStringLiteral("Cancel")};
const BiText kModel{QStringLiteral("机  型"), QStringLiteral("Model")};
const BiText kBand{QStringLiteral("频  段"), QStringLiteral("Band")};
constexpr int kListedModels = 7;  // ModelNames 0..6, the last four empty
// The dialog takes a third of the main frame's scale width and height, is centred in it and is
// raised by 500 units.
constexpr double kSizeDivisor = 3;
constexpr double kRaiseTwips = 500;
}  // namespace

Form_type::Form_type()
    : Window(WindowKind::TopLevel),
      Combo_type(new QComboBox(this)),
      Label1(new QLabel(this)),
      Label2(new QLabel(this)),
      Label_band(new QLabel(this)),
      Command_enter(new QPushButton(this)),
      Command_Cancel(new QPushButton(this))
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // NoInsert keeps typed text from ever becoming an item. The edit line exists only for typing,
    // which Combo_type_Change undoes.
    Combo_type->setEditable(true);
    Combo_type->setInsertPolicy(QComboBox::NoInsert);
    Label1->setBuddy(Combo_type);
    Label_band->setTextFormat(Qt::PlainText);

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Combo_type, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Label_band, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command_enter);
    buttons->addWidget(Command_Cancel);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttons);

    // A choice made by code counts as a click, as one made by the user.
    connect(Combo_type, &QComboBox::currentIndexChanged, this, [this] { Combo_type_Click(); });
    // textEdited fires only on the user's typing, not on setEditText, so restoring TypeText in
    // Combo_type_Change does not run it again.
    connect(Combo_type->lineEdit(), &QLineEdit::textEdited, this, [this] { Combo_type_Change(); });
    connect(Command_enter, &QPushButton::clicked, this, [this] { Command_enter_Click(); });
    connect(Command_Cancel, &QPushButton::clicked, this, [this] { Command_Cancel_Click(); });
}

void Form_type::Form_Load()
{
    setWindowTitle(kCaption.text());
    Command_enter->setText(kConfirm.text());
    Command_Cancel->setText(kCancel.text());
    Label1->setText(kModel.text());
    Label2->setText(kBand.text());

    if (MdiFrame* main = Windows::Frame()) {
        // For example, a frame of 12000 × 9000 gives a dialog of 4000 × 3000 at (4000, 3000 − 500
        // = 2500).
        const double width = main->ScaleWidth() / kSizeDivisor;
        const double height = main->ScaleHeight() / kSizeDivisor;
        Move((main->ScaleWidth() - width) / 2, (main->ScaleHeight() - height) / 2 - kRaiseTwips, width, height);
    }
    Show();

    // Both clear() and the first addItem change the current index and so run Combo_type_Click.
    Combo_type->clear();
    for (int i = 0; i < kListedModels; ++i)
        Combo_type->addItem(i < ModelNames.size() ? ModelNames[i] : QString());
    // A ModelIndex of 9 selects row 6 and −1 selects row 0. When the row is already 0,
    // setCurrentIndex fires nothing, so the band and TypeText are set explicitly below.
    Combo_type->setCurrentIndex(std::clamp(ModelIndex, 0, kListedModels - 1));
    const int row = Combo_type->currentIndex();
    showBand(row);
    TypeText = Combo_type->currentText();
    SetModelVhfBand(row);
}

// " " and each limit behind the blank of its sign: "  130 --  179".
void Form_type::showBand(int row)
{
    // clear() sets the index to −1, which reaches here through Combo_type_Click; the label is then
    // left as it was.
    if (row < 0)
        return;
    Label_band->setText(QStringLiteral(" ") + SignedText(BandTableCell(row, 0)) + QStringLiteral(" -- ")
                        + SignedText(BandTableCell(row, 1)));
}

void Form_type::Combo_type_Click()
{
    showBand(Combo_type->currentIndex());
    TypeText = Combo_type->currentText();
}

void Form_type::Combo_type_Change()
{
    KitFocus::Give(Combo_type);
    // The edit text goes back to the name of the last chosen row.
    Combo_type->setEditText(TypeText);
}

void Form_type::Command_enter_Click()
{
    const int row = Combo_type->currentIndex();
    // With no row chosen (−1), ModelIndex and the band stay as they were; the dialog closes either
    // way.
    if (row >= 0) {
        SetModelVhfBand(row);
        ModelIndex = row;
    }
    Windows::Unload(this);
}

void Form_type::Command_Cancel_Click()
{
    Windows::Unload(this);
}
