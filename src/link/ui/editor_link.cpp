/*
 * Glue each editor window shares with its engine: the bar and label copy what it reports, Close
 * refuses while busy(), and unload abandons a transfer still under way, before warning.
 */
#include "link/ui/editor_link.h"

#include "link/link_texts.h"
#include "link/password_change.h"
#include "link/transfer_engine.h"

#include <QLabel>
#include <QProgressBar>

void ShowLinkDisplay(const TransferEngine& link, QProgressBar* bar, QLabel* label)
{
    bar->setValue(link.progressValue());
    bar->setVisible(link.progressVisible());
    label->setText(link.label());
}

bool CloseLink(TransferEngine& link, const Message& refusal)
{
    if (link.refuseIfBusy(refusal))
        return false;
    link.closePort();
    return true;
}

namespace {

template <class Link> void EndWithTheWindow(Link* link)
{
    if (link == nullptr)
        return;
    if (link->underWay()) {
        // Stopped first, because the message box runs other events while it is open.
        link->abandon();
        ShowMessage(LinkText::UnloadWhileBusy());
        return;
    }
    link->closePort();
}

}  // namespace

void UnloadLink(TransferEngine* link)
{
    EndWithTheWindow(link);
}

void UnloadLink(PasswordChangeLink* link)
{
    EndWithTheWindow(link);
}
