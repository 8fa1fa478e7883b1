/*
 * Finds picture files, checks them and paints them with Qt. The constructor only scans the XML for
 * the size and the top-level groups and keeps the bytes; the first painting or request for bounds
 * hands those bytes to a QSvgRenderer. The static methods go through AssetCache by path, so that
 * users of one picture can share the file and its renderer.
 */
#include "engine/assets/SvgFile.h"

#include <QFile>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <set>

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "engine/assets/AssetCache.h"

namespace Tessal {
namespace {

/// Roughly what a parsed picture takes, for each byte of its file.
constexpr std::size_t ParsedBytesPerByte = 12;

// Falls back to the viewBox when the width or height is absent, zero or not a plain number or px
// length, such as "100%". A viewBox of "0,0,64 32" gives 64 by 32.
QSizeF SizeOf(const QXmlStreamAttributes& root) {
    const auto length = [&](const char* name) { return root.value(name).toString().remove("px").toDouble(); };
    const QSizeF given(length("width"), length("height"));
    if (!given.isEmpty()) return given;
    const QStringList box = root.value("viewBox").toString().replace(',', ' ').split(' ', Qt::SkipEmptyParts);
    return box.size() == 4 ? QSizeF(box[2].toDouble(), box[3].toDouble()) : QSizeF();
}

}  // namespace

std::string PicturePath(std::string_view name) {
    static const std::string drawn = Files::InProject("assets/art") + "/";
    static const std::string made = Files::InProject("build/content/art") + "/";
    constexpr std::string_view IconPrefix = "icon:";

    if (name.starts_with(IconPrefix)) return fmt::format("{}icons/{}.svg", made, name.substr(IconPrefix.size()));
    const std::string file = std::string(name) + ".svg";
    // A drawn picture wins over a made one of the same name. The made path is used only if that
    // file alone exists.
    return Files::Exists(drawn + file) || !Files::Exists(made + file) ? drawn + file : made + file;
}

SvgFile::SvgFile(const std::string& filePath) : path(QString::fromStdString(filePath)) {
    QFile file(path);
    if (!file.open(QFile::ReadOnly)) throw FormatError(filePath + ": there is no such picture");
    content = file.readAll();

    QXmlStreamReader xml(content);
    if (xml.readNextStartElement() && xml.name() == u"svg") {
        size = SizeOf(xml.attributes());
        while (xml.readNextStartElement()) {
            if (xml.name() == u"g") groups.insert(xml.attributes().value("id").toString());
            // Skips whatever is inside, so the loop sees only the children of <svg> and nested
            // groups are left out.
            xml.skipCurrentElement();
        }
    }
    while (!xml.atEnd()) xml.readNext();
    // The rest of the document has been read by now, so errors behind the last group are found
    // too.
    if (xml.hasError()) {
        throw FormatError(fmt::format("{}: line {}: {}", filePath, xml.lineNumber(), xml.errorString().toStdString()));
    }
    // Also catches a root that is not <svg>, since the size then keeps its empty default.
    if (size.isEmpty()) throw FormatError(filePath + ": it needs an <svg> with a width and a height, or a viewBox");
}

// Defined here because the header only declares QSvgRenderer, and unique_ptr needs the whole type
// to delete it.
SvgFile::~SvgFile() = default;

std::shared_ptr<SvgFile> SvgFile::Find(const std::string& path) {
    return AssetCache::Find<SvgFile>(QString::fromStdString(path));
}

std::shared_ptr<SvgFile> SvgFile::Open(const std::string& path) {
    if (auto known = Find(path)) return known;
    auto file = std::make_shared<SvgFile>(path);
    AssetCache::Keep(file->path, file, static_cast<std::size_t>(file->content.size()) * ParsedBytesPerByte);
    return file;
}

std::shared_ptr<SvgFile> SvgFile::OpenOrReport(const std::string& path) {
    static std::set<std::string> reported;
    try {
        return Open(path);
    } catch (const FormatError& error) {
        // insert succeeds only for a path that is not yet in the set. The failure itself is not
        // cached: each call tries the file again.
        if (reported.insert(path).second) Log::Error("{}", error.what());
        return nullptr;
    }
}

// If the path is already cached, that file wins, so callers should go on with the result and not
// with what they passed in.
std::shared_ptr<SvgFile> SvgFile::Adopt(std::shared_ptr<SvgFile> file) {
    if (auto known = AssetCache::Find<SvgFile>(file->path)) return known;
    AssetCache::Share(file->path, file);
    return file;
}

QSvgRenderer& SvgFile::Renderer() {
    // Gives the bytes away, so they are not held twice; `content` is empty from here on.
    if (!renderer) renderer = std::make_unique<QSvgRenderer>(std::exchange(content, {}));
    return *renderer;
}

void SvgFile::Paint(QPainter& painter, const QRectF& target) {
    Renderer().render(&painter, target);
}

QRectF SvgFile::GroupBounds(const QString& id) {
    const auto known = groupBounds.constFind(id);
    return known != groupBounds.cend() ? *known : *groupBounds.insert(id, Renderer().boundsOnElement(id));
}

void SvgFile::PaintGroup(QPainter& painter, const QString& id) {
    // Rendering a group into its own bounds keeps its size and place. Without a rectangle Qt would
    // stretch it over the whole device.
    Renderer().render(&painter, id, GroupBounds(id));
}

}  // namespace Tessal
