/*
 * Wraps a QPushButton and a QCheckBox each in a kit widget that the inner control fills and hands
 * its focus to. The user's presses and toggles, and the code paths click, setValue and the act
 * after a refusal, all raise the same onClick through RaiseEvent.
 */
#include "platform/kit_button.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Zero margins let the inner control fill the owner, and the focus proxy passes the owner's focus
// to it; setTabStop follows that proxy.
void FillWith(QWidget* owner, QWidget* inner)
{
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(inner);
    owner->setFocusProxy(inner);
}

}  // namespace

KitButton::KitButton(QWidget* parent)
    : QWidget(parent),
      KitControl(this),
      button_(new QPushButton(this))
{
    FillWith(this, button_);
    // A focused button never becomes a default button for Enter to press.
    button_->setAutoDefault(false);
    QObject::connect(button_, &QPushButton::clicked, this, [this] { RaiseEvent(onClick); });
}

QString KitButton::caption() const
{
    return button_->text();
}

void KitButton::setCaption(const QString& caption)
{
    button_->setText(caption);
}

void KitButton::click()
{
    RaiseEvent(onClick);
}

void KitButton::setActsAfterRefusal()
{
    setActAfterRefusal([this] { RaiseEvent(onClick); });
}

KitCheck::KitCheck(QWidget* parent)
    : QWidget(parent),
      KitControl(this),
      box_(new QCheckBox(this))
{
    FillWith(this, box_);
    // Only the user's toggles come through here; setValue raises its own.
    QObject::connect(box_, &QCheckBox::clicked, this, [this] { RaiseEvent(onClick); });
}

QString KitCheck::caption() const
{
    return box_->text();
}

void KitCheck::setCaption(const QString& caption)
{
    box_->setText(caption);
}

int KitCheck::value() const
{
    return box_->isChecked() ? 1 : 0;
}

void KitCheck::setValue(int value)
{
    // For example, setValue(2), or setValue(1) on a checked box, returns without raising onClick.
    if ((value != 0 && value != 1) || value == this->value())
        return;
    box_->setChecked(value == 1);
    RaiseEvent(onClick);
}
