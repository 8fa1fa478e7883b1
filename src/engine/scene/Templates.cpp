/*
 * Finds .qml files in the project's and the options' folders, and makes items from them on
 * request. AddFolder registers those that are not scenes as QML types, so that templates can use
 * each other by name, and lists those that are not singletons in `entries`. Make looks a name up
 * there, has Compiled build its component once, and creates the item in two halves with its parent
 * set in between. Components for the Scripts inside are attached last, before the parent takes
 * ownership.
 */
#include "engine/scene/Templates.h"

#include <QQmlContext>
#include <filesystem>
#include <set>

#include <fmt/core.h>

#include "base/Files.h"
#include "base/Json.h"
#include "engine/scene/Script.h"
#include "engine/time/FrameTrace.h"

namespace Tessal {
namespace {

/// Qt keeps its types for the whole process, so each is registered once, however many engines come and go.
void RegisterAsType(const std::string& name, const std::string& path, bool singleton) {
    static std::set<std::string> registered;
    if (!registered.insert(path).second) return;
    const QUrl url = QUrl::fromLocalFile(ToQt(path));
    singleton ? qmlRegisterSingletonType(url, "Tessal", 1, 0, name.c_str())
              : qmlRegisterType(url, "Tessal", 1, 0, name.c_str());
}

}  // namespace

Templates::Templates(const EngineOptions& options) {
    QVariantMap palette;
    for (const auto& [name, color] : options.palette) palette[ToQt(name)] = ToQt(color);
    qml.rootContext()->setContextProperty("Colors", palette);

    AddFolder(Files::InProject("assets/ui"));
    for (const std::string& folder : options.templateFolders) AddFolder(folder);
}

void Templates::AddFolder(const std::string& folder) {
    for (const std::filesystem::path path : Files::List(folder, ".qml")) {
        // A file directly in the folder's `scenes` gets a prefix: scenes/Home.qml becomes
        // `scenes/Home`. Others go by their stem alone, so equal file names clash even across
        // folders.
        const bool isScene = path.parent_path() == std::filesystem::path(folder) / "scenes";
        const bool isSingleton = Files::Read(path).find("pragma Singleton") != std::string::npos;
        const std::string name = (isScene ? "scenes/" : "") + path.stem().string();
        if (const auto twin = entries.find(name); twin != entries.end()) {
            throw FormatError(fmt::format("The templates {} and {} share a name", twin->second.path, path.string()));
        }
        if (!isScene) RegisterAsType(name, path, isSingleton);
        // Singletons are left out, so Make cannot create a second instance of one.
        if (!isSingleton) entries[name].path = path;
    }
}

QQmlComponent& Templates::Compiled(std::string_view name) {
    const auto found = entries.find(name);
    if (found == entries.end()) throw FormatError(fmt::format("There is no template {}.qml", name));
    auto& [path, compiled] = found->second;
    // A compile error does not throw here; it stays in the component until Make reports it.
    if (!compiled) compiled = std::make_unique<QQmlComponent>(&qml, QUrl::fromLocalFile(ToQt(path)));
    return *compiled;
}

QQuickItem& Templates::Make(std::string_view name, QQuickItem& parent) {
    const FrameTrace::Stopwatch tracing;
    QQmlComponent& component = Compiled(name);
    // beginCreate stops before bindings are evaluated, so they first run with the parent item in
    // place. completeCreate has to follow it even when the root turns out not to be an item, which
    // is why that check comes after.
    std::unique_ptr<QObject> made(component.isReady() ? component.beginCreate(qml.rootContext()) : nullptr);
    if (!made) throw FormatError(component.errorString().trimmed().toStdString());

    auto* item = qobject_cast<QQuickItem*>(made.get());
    if (item) item->setParentItem(&parent);
    component.completeCreate();
    if (!item) throw FormatError(fmt::format("{}.qml: a template's root must be an item", name));

    item->setObjectName(ToQt(name).section('/', -1));
    if (FrameTrace::IsOn()) FrameTrace::Note(fmt::format("made {} {:.1f} ms", name, tracing.Ms()));
    Assembly::AttachPending();
    // Until this line `made` owns the object, so a throw from AttachPending deletes the whole
    // tree. setParentItem gave only a visual parent; this one owns.
    made.release()->setParent(&parent);
    return *item;
}

std::vector<std::string> Templates::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries) names.push_back(name);
    return names;
}

}  // namespace Tessal
