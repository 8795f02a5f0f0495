/// Scenes and templates, read once and built into nodes as often as needed. docs/data.md describes the files.
#pragma once

#include "engine/assets/Data.h"
#include "engine/scene/Component.h"

#include <unordered_map>

namespace engine {

struct Blueprint {
    Data data; ///< With every `use` and parameter filled in.
    std::unique_ptr<Node> prototype;
};

class Blueprints {
public:
    Blueprint& Scene(const std::string& name);
    /// From a template's name, or from a whole node written in place.
    Blueprint& TemplateFor(const Data& reference);
    /// A tree with its fields set and no hook run.
    static std::unique_ptr<Node> Build(Blueprint& blueprint);

    /// The names of the parameters that gave values, each shared by all of them.
    using Names = std::unordered_map<std::string, std::shared_ptr<const std::string>>;

private:
    struct Unbound {
        Component* component;
        const Data* data;
        const Data* node;
    };

    Blueprint& Load(const Data& source);
    const Data& TemplateFile(const Data& name);
    Data Extended(Data node, int depth);
    Data Resolved(const Data& node, int depth);
    static std::unique_ptr<Node> Create(const Data& data, std::vector<Unbound>& unbound);
    static void Bind(const std::vector<Unbound>& unbound);

    std::unordered_map<const Data*, Blueprint> blueprints;
    Names parameterNames;
};

} // namespace engine
