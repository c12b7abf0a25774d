#include "core/box_leave.h"

int CheckedBoxes::add(Box box)
{
    boxes_.push_back(std::move(box));
    shown_.push_back(boxes_.back().text());
    return static_cast<int>(boxes_.size()) - 1;
}

bool CheckedBoxes::holdsEdit(int i) const
{
    const auto k = static_cast<std::size_t>(i);
    return !BoxShowsHeld(boxes_[k].text(), shown_[k]);
}

void CheckedBoxes::paint(int i, const QString& held)
{
    if (checking_ != i && holdsEdit(i))
        return;
    const auto k = static_cast<std::size_t>(i);
    const bool outer = showing_;
    showing_ = true;
    boxes_[k].show(held);
    showing_ = outer;
    shown_[k] = boxes_[k].text();
}

void CheckedBoxes::painted(int i)
{
    const auto k = static_cast<std::size_t>(i);
    shown_[k] = boxes_[k].text();
}

void CheckedBoxes::drop()
{
    for (std::size_t k = 0; k < boxes_.size(); ++k)
        shown_[k] = boxes_[k].text();
    refusedAtLeave_ = -1;
}

void CheckedBoxes::changed(int i)
{
    if (!showing_ && !inRound_ && i == refusedAtLeave_)
        refusedAtLeave_ = -1;
}

void CheckedBoxes::closeWithWindow()
{
    for (int i = 0; i < static_cast<int>(boxes_.size()); ++i) {
        const Box& box = boxes_[static_cast<std::size_t>(i)];
        if (box.closedWithWindow && holdsEdit(i))
            box.closedWithWindow();
    }
}

std::optional<Message> CheckedBoxes::checkBox(int i, bool always)
{
    if (!always && !holdsEdit(i))
        return std::nullopt;
    const int outer = checking_;
    checking_ = i;
    std::optional<Message> refusal = boxes_[static_cast<std::size_t>(i)].check();
    checking_ = outer;
    if (!refusal)
        painted(i);  // it shows what it stored
    return refusal;
}

std::optional<Message> CheckedBoxes::check(int i)
{
    return checkBox(i, true);
}

std::vector<CheckedBoxes::Refusal> CheckedBoxes::round()
{
    const bool outer = inRound_;
    inRound_ = true;
    std::vector<Refusal> refusals;
    for (int i = 0; i < static_cast<int>(boxes_.size()); ++i) {
        if (std::optional<Message> refusal = checkBox(i, false))
            refusals.push_back({i, *refusal});
    }
    inRound_ = outer;
    return refusals;
}

void CheckedBoxes::Show(const std::vector<Refusal>& refusals)
{
    for (const Refusal& refusal : refusals)
        ShowMessage(refusal.message);
}

void CheckedBoxes::leave(int i)
{
    refusedAtLeave_ = -1;
    if (inRound_)
        return;  // a focus move made by a check is no leave of the user's
    inRound_ = true;
    const std::optional<Message> refusal = checkBox(i, false);
    inRound_ = false;
    if (!refusal)
        return;
    boxes_[static_cast<std::size_t>(i)].returnFocusAfterRefusal();
    refusedAtLeave_ = i;
    ShowMessage(*refusal);
}

bool CheckedBoxes::commit(Asker asker)
{
    if (inRound_)
        return true;
    // The press that runs this took the focus from a box, whose refusal gave
    // it back: that press was turned away already.
    if (asker == Asker::PressInTheWindow && refusedAtLeave_ >= 0
        && boxes_[static_cast<std::size_t>(refusedAtLeave_)].hasFocus())
        return false;
    const std::vector<Refusal> refusals = round();
    Show(refusals);
    return refusals.empty();
}
