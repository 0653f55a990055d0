#pragma once
// What a rating does with its group of result pictures: show one (and hide the
// rest), hide them all, or leave the group as it is.
namespace card {

// Pictures first to last of Picture10, lying on one spot.
struct PictureRange {
    int first, last;
};

struct Choice {
    enum class Action { Show, HideAll, Leave };
    Action action;
    int picture = 0;  // Picture10 index, for Show

    static Choice show(int picture) { return {Action::Show, picture}; }
    static Choice hideAll() { return {Action::HideAll, 0}; }
    static Choice leave() { return {Action::Leave, 0}; }
    friend bool operator==(const Choice&, const Choice&) = default;
};

}  // namespace card
