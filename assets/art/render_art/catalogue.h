#pragma once

// The game's pictures, group by group: each function draws every picture of
// its group from the SVG sources.

#include "picture_file.h"

class SvgSources;

PictureFiles stripPictures(const SvgSources& sources);
PictureFiles cabinetPictures(const SvgSources& sources);
PictureFiles buttonFaces(const SvgSources& sources);
PictureFiles gamblePictures(const SvgSources& sources);
PictureFiles badgePictures(const SvgSources& sources);
PictureFiles scatterAndBlankPictures(const SvgSources& sources);
PictureFiles wildAndMultiplierPictures(const SvgSources& sources);
PictureFiles cardPictures(const SvgSources& sources);
PictureFiles payTablePicture(const SvgSources& sources);
PictureFiles iconPictures(const SvgSources& sources);
