// render_art: draws every built-in picture of the game from its SVG sources.
//
//   render_art SVG_FOLDER OUTPUT_FOLDER [--contact-sheet SHEET.png]
//
// The output is the same, byte for byte, on every run.

#include "catalogue.h"
#include "contact_sheet.h"
#include "picture_writers.h"
#include "svg_sources.h"

#include <QDir>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <iterator>
#include <stdexcept>

namespace {

PictureFiles allPictures(const SvgSources& sources)
{
    PictureFiles all;
    for (auto group :
         {stripPictures, cabinetPictures, buttonFaces, gamblePictures, badgePictures, scatterAndBlankPictures,
          wildAndMultiplierPictures, cardPictures, payTablePicture, iconPictures}) {
        PictureFiles pictures = group(sources);
        std::move(pictures.begin(), pictures.end(), std::back_inserter(all));
    }
    return all;
}

} // namespace

int main(int argc, char** argv)
{
    // No window is ever shown: the offscreen platform keeps the build headless.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const bool withSheet = arguments.size() == 5 && arguments[3] == QStringLiteral("--contact-sheet");
    if (arguments.size() != 3 && !withSheet) {
        std::fprintf(stderr, "usage: render_art SVG_FOLDER OUTPUT_FOLDER [--contact-sheet SHEET.png]\n");
        return 2;
    }
    try {
        const QDir output(arguments[2]);
        if (!output.mkpath(QStringLiteral(".")))
            throw std::runtime_error("cannot create " + arguments[2].toStdString());
        const PictureFiles pictures = allPictures(SvgSources(QDir(arguments[1])));
        for (const PictureFile& picture : pictures)
            writePicture(picture, output);
        if (withSheet)
            writeContactSheet(pictures, arguments[4]);
    }
    catch (const std::exception& error) {
        std::fprintf(stderr, "render_art: %s\n", error.what());
        return 1;
    }
    return 0;
}
