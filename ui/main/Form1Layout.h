#pragma once

#include <QSize>
#include <QtGlobal>

// Where the main window's pictures stand on the meadow and what each shows: the pots of gold Gold(0..14), the peeking
// places lep2(0..12), and the frames of the caught leprechaun.

// Pot pictures: position, size (twips) and picture.
struct PotPlace {
    int left, top, width, height;
    const char* picture;
};
inline constexpr PotPlace kPots[15] = {
    {3630, 6000, 2430, 1575, "pot-a"}, {4260, 4740, 1305, 975, "pot-b"},  {10305, 4425, 1470, 1440, "pot-c"},
    {360, 3960, 900, 645, "pot-d"},    {4200, 3840, 1170, 885, "pot-b"},  {7560, 3180, 810, 795, "pot-d"},
    {5085, 3240, 810, 435, "pot-e"},   {2955, 4695, 1215, 915, "pot-b"},  {6105, 3030, 960, 660, "pot-d"},
    {3915, 3300, 900, 555, "pot-e"},   {5520, 3960, 1215, 1095, "pot-f"}, {1350, 4560, 1350, 1005, "pot-b"},
    {285, 4725, 1020, 765, "pot-g"},   {2520, 5625, 1545, 1080, "pot-g"}, {345, 5640, 1980, 1635, "pot-f"},
};

// Peeking places: position, size (twips), picture and how it is drawn.
struct PeekPlace {
    int left, top, width, height;
    const char* picture;
    bool stretched;
};
inline constexpr PeekPlace kPeeks[13] = {
    {1755, 1785, 780, 975, "peek-p1", false},  {2595, 3600, 945, 600, "peek-p2", true},
    {345, 2475, 510, 960, "peek-p3", false},   {8055, 2160, 765, 1065, "peek-p4", false},
    {11415, 2235, 510, 960, "peek-p3", false}, {405, 7935, 945, 600, "peek-p2", true},
    {-315, 2070, 780, 975, "peek-p1", false},  {11130, 3360, 945, 600, "peek-p2", true},
    {8475, 7905, 1140, 645, "peek-p2", true},  {2040, 7710, 1545, 615, "peek-p5", false},
    {120, 7875, 1545, 615, "peek-p6", false},  {5970, 7680, 1545, 615, "peek-p7", false},
    {9795, 6540, 3000, 2250, "lep-5", false},
};

// The nine leprechaun frames: the seven distinct pictures, frame 7 repeating 6 and frame 8 repeating 0.
inline constexpr const char* kFrames[9] = {"lep-0", "lep-1", "lep-2", "lep-3", "lep-4", "lep-5", "lep-6", "lep-6", "lep-0"};
inline QSize FrameSize(int frame) { return (frame >= 4 && frame <= 7) ? QSize(200, 150) : QSize(150, 150); }

// What a screen reader says for each peeking place, by lep2 index; translated where it is shown.
inline constexpr const char* kPeekNames[13] = {
    QT_TRANSLATE_NOOP("Form1", "The leprechaun peeks out from behind the left tree, on its right side"),
    QT_TRANSLATE_NOOP("Form1", "The leprechaun peeks over the left rock; only his hat shows"),
    QT_TRANSLATE_NOOP("Form1", "The leprechaun peeks out from behind the left tree, on its left side"),
    QT_TRANSLATE_NOOP("Form1", "The leprechaun peeks out from behind the right tree"),
    QT_TRANSLATE_NOOP("Form1", "The leprechaun peeks in at the right edge of the meadow"),
    QT_TRANSLATE_NOOP("Form1", "The leprechaun peeks over a rock in the bottom left corner; only his hat shows"),
    QT_TRANSLATE_NOOP("Form1", "The leprechaun peeks in at the left edge of the meadow"),
    QT_TRANSLATE_NOOP("Form1", "The leprechaun peeks over the right rock; only his hat shows"),
    QT_TRANSLATE_NOOP("Form1", "The leprechaun peeks over a rock at the bottom, right of the middle; only his hat shows"),
    QT_TRANSLATE_NOOP("Form1", "The leprechaun peeks up out of the grass at the bottom, left of the middle"),
    QT_TRANSLATE_NOOP("Form1", "The leprechaun peeks up out of the grass in the bottom left corner"),
    QT_TRANSLATE_NOOP("Form1", "The leprechaun peeks up out of the grass at the bottom, in the middle"),
    QT_TRANSLATE_NOOP("Form1", "The leprechaun peeks out in the bottom right corner"),
};
