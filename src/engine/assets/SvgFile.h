#pragma once

#include <QByteArray>
#include <QHash>
#include <QRectF>
#include <QSet>
#include <QString>
#include <memory>
#include <string>
#include <string_view>

class QPainter;
class QSvgRenderer;

namespace Tessal {

/// The file behind a picture's name. When there is none, the place where it should be.
std::string PicturePath(std::string_view name);

/// A picture or a rig's sheet. It is checked when it is read, but its shapes are parsed only once they are needed.
class SvgFile {
public:
    /// Throws a FormatError that names the file. Any thread may call this; the rest is for the main thread.
    explicit SvgFile(const std::string& path);
    ~SvgFile();

    /// From the cache, or read now. Throws as the constructor does.
    static std::shared_ptr<SvgFile> Open(const std::string& path);
    /// The same, but it logs the error, once for each file, and gives null.
    static std::shared_ptr<SvgFile> OpenOrReport(const std::string& path);
    /// Null unless it is in the cache.
    static std::shared_ptr<SvgFile> Find(const std::string& path);
    /// Makes a file that a worker has read known to the cache, for as long as it is held.
    static std::shared_ptr<SvgFile> Adopt(std::shared_ptr<SvgFile> file);

    const QString& Path() const { return path; }
    QSizeF Size() const { return size; }
    /// The ids of the top-level groups.
    const QSet<QString>& Groups() const { return groups; }

    /// Stretches the whole picture over `target`.
    void Paint(QPainter& painter, const QRectF& target);
    QRectF GroupBounds(const QString& id);
    /// In the sheet's own coordinates.
    void PaintGroup(QPainter& painter, const QString& id);

private:
    QSvgRenderer& Renderer();

    QString path;
    QByteArray content;
    QSizeF size;
    QSet<QString> groups;
    QHash<QString, QRectF> groupBounds;
    std::unique_ptr<QSvgRenderer> renderer;
};

}  // namespace Tessal
