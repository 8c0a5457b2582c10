#pragma once

class PictureList;

// The picture lists of the chart wizard, drawn once by the program.

// Eight chart-kind pictures: image 2k-1 is the plain picture of kind k
// (1 bar, 2 line, 3 circle line, 4 square line), image 2k its highlighted
// picture, keyed by the kind's name.
const PictureList &GList();
// 21 colour swatches in ColorTable order, keyed by the colour names.
const PictureList &ColorList();
// 10 line samples of 70 x 12 pixels: image n is a black line n pixels thick.
const PictureList &DrawList();
// 8 pattern samples: "Solid", "None", then the six hatches, in the order of
// the fill style numbers 1 to 8.
const PictureList &FillList();
