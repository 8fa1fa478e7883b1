#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"

class QQuickItem;

namespace Tessal {

/// Finds the templates, compiles each when it is first needed, and makes their items.
class Templates {
public:
    explicit Templates(const EngineOptions& options);

    /// The items and their components, whose hooks have not yet run. Throws, leaving nothing behind, at any fault.
    QQuickItem& Make(std::string_view name, QQuickItem& parent);
    std::vector<std::string> Names() const;
    /// Compiles a template ahead of its first use.
    void Prepare(std::string_view name) { Compiled(name); }
    QQmlEngine& Qml() { return qml; }

private:
    struct Entry {
        std::string path;
        std::unique_ptr<QQmlComponent> compiled;
    };

    void AddFolder(const std::string& folder);
    QQmlComponent& Compiled(std::string_view name);

    QQmlEngine qml;
    std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace Tessal
