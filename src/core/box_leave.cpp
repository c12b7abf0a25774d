/*
 * Tracks, for each box, the text it last showed of the image, so an edit is any difference from
 * it. paint skips boxes holding one, drop and painted resynchronise them, and leave and commit run
 * the checks.
 */
#include "core/box_leave.h"

#include <algorithm>

int CheckedBoxes::add(Box box)
{
    // shown_ starts as the box's current text, so a newly added box holds no edit.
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
    // The box whose check is running is painted even while it holds an edit, so it shows what its
    // check stored.
    if (checking_ != i && holdsEdit(i))
        return;
    const auto k = static_cast<std::size_t>(i);
    boxes_[k].show(held);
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
    // The outer index is kept and restored, so a check that sets off another box's check leaves
    // checking_ as it found it.
    const int outer = checking_;
    checking_ = i;
    std::optional<Message> refusal = boxes_[static_cast<std::size_t>(i)].check();
    checking_ = outer;
    // A refused box is not resynchronised and still counts as holding an edit.
    if (!refusal)
        painted(i);  // it shows what it stored
    return refusal;
}

std::optional<Message> CheckedBoxes::check(int i)
{
    return checkBox(i, true);
}

void CheckedBoxes::leave(int i)
{
    if (inRound_)
        return;  // a focus move made by a check is no leave of the user's
    inRound_ = true;
    const std::optional<Message> refusal = checkBox(i, false);
    inRound_ = false;
    if (!refusal)
        return;
    boxes_[static_cast<std::size_t>(i)].returnFocusAfterRefusal();
    ShowMessage(*refusal);
}

bool CheckedBoxes::commit()
{
    // A commit reached inside a running round returns true without checking anything.
    if (inRound_)
        return true;
    inRound_ = true;
    std::vector<Message> refusals;
    for (int i = 0; i < static_cast<int>(boxes_.size()); ++i) {
        std::optional<Message> refusal = checkBox(i, false);
        // If boxes 0 and 2 refuse with equal messages, it is kept and shown once.
        if (refusal && std::find(refusals.begin(), refusals.end(), *refusal) == refusals.end())
            refusals.push_back(std::move(*refusal));
    }
    inRound_ = false;
    // Every box is checked before the first message shows.
    for (const Message& refusal : refusals)
        ShowMessage(refusal);
    return refusals.empty();
}
