#pragma once

#include <QImage>
#include <QString>

#include <vector>

/// The three file formats the game's pictures come in.
enum class PictureFormat { Jpeg, Bmp, Icon };

/// One finished picture and the resource file name it is embedded under.
struct PictureFile {
    QString name;
    PictureFormat format;
    QImage image;
};

using PictureFiles = std::vector<PictureFile>;

/// The file name of a resource path from asset_paths.h (":/pictures/cabinet.jpg" gives "cabinet.jpg").
inline QString resourceFileName(const QString& resourcePath)
{
    return resourcePath.section(QLatin1Char('/'), -1);
}
