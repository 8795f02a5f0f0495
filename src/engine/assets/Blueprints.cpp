#include "engine/assets/Blueprints.h"

#include "engine/Types.h"
#include "engine/assets/DataFolder.h"
#include "engine/assets/Fields.h"

#include <cctype>

namespace engine {
namespace {

constexpr int DEEPEST_NESTING = 64;

bool NamesComponent(const Data& entry) {
    return !entry.key.empty() && std::isupper(static_cast<unsigned char>(entry.key.front()));
}

/// Replaces each `$name` by that parameter, and `$name@variant` by that variant of it. A key or list item whose
/// parameter is null is left out. A value keeps the name of the first parameter that gave it, of which `names` holds
/// one copy for all.
void Substitute(Data& data, const Data& parameters, int depth, Blueprints::Names& names) {
    if (depth > DEEPEST_NESTING) data.Fail("a parameter refers to itself");
    for (auto item = data.items.begin(); item != data.items.end();) {
        const bool refers = item->IsScalar() && item->text.size() > 1 && item->text.front() == '$';
        const std::size_t variant = std::min(item->text.find('@'), item->text.size());
        const Data* value = refers ? parameters.Find(std::string_view(item->text).substr(1, variant - 1)) : nullptr;
        if (refers && !value) item->Fail("no parameter named " + item->text);
        if (!value) {
            Substitute(*item++, parameters, depth, names);
            continue;
        }
        Data holder;
        holder.items = {*value};
        Substitute(holder, parameters, depth + 1, names);
        if (holder.items.empty() || holder.items[0].IsNull()) {
            item = data.items.erase(item);
        } else {
            if (!holder.items[0].parameter) {
                std::shared_ptr<const std::string>& name = names[value->key];
                if (!name) name = std::make_shared<const std::string>(value->key);
                holder.items[0].parameter = name;
            }
            holder.items[0].key = item->key;
            holder.items[0].text += item->text.substr(variant);
            *item++ = std::move(holder.items[0]);
        }
    }
}

/// Merges `node` into `base`, with the values that it gives to parameters moved into `params`.
void LayOver(Data& base, Data node) {
    if (Data* parameters = base.Find("params"))
        for (Data& parameter : parameters->items)
            if (node.Find(parameter.key)) parameter = node.Take(parameter.key);
    base.Merge(node);
}

} // namespace

Blueprint& Blueprints::Scene(const std::string& name) {
    return Load(GameData().Yaml("scenes/" + name + ".yaml"));
}

Blueprint& Blueprints::TemplateFor(const Data& reference) {
    return Load(reference.IsMap() ? reference : TemplateFile(reference));
}

const Data& Blueprints::TemplateFile(const Data& name) {
    const Data* file = GameData().FindYaml("templates/" + name.Text() + ".yaml");
    if (!file) name.Fail("no template named " + name.text);
    return *file;
}

Blueprint& Blueprints::Load(const Data& source) {
    Blueprint& blueprint = blueprints[&source];
    if (blueprint.prototype) return blueprint;
    blueprint.data = Resolved(source, 0);
    std::vector<Unbound> unbound;
    // Known before its fields are read, so templates and assets may refer to each other.
    blueprint.prototype = Create(blueprint.data, unbound);
    blueprint.prototype->blueprint = &blueprint;
    Bind(unbound);
    return blueprint;
}

std::unique_ptr<Node> Blueprints::Build(Blueprint& blueprint) {
    std::vector<Unbound> unbound;
    std::unique_ptr<Node> root = Create(blueprint.data, unbound);
    root->blueprint = &blueprint;
    Bind(unbound);
    return root;
}

/// The node laid over the templates it uses, each of which is laid over the one before.
Data Blueprints::Extended(Data node, int depth) {
    if (!node.IsMap()) node.Fail("expected a node");
    if (depth > DEEPEST_NESTING) node.Fail("a template uses itself");
    const Data use = node.Take("use");
    if (use.IsNull()) return node;
    Data base;
    std::string uses;
    for (const Data& name : use.IsList() ? use.Items() : std::span(&use, 1)) {
        LayOver(base, Extended(TemplateFile(name), depth + 1));
        uses += fmt::format("{}templates/{}.yaml", uses.empty() ? "" : ", ", name.text);
    }
    if (base.uses) uses += ", " + *base.uses;
    LayOver(base, std::move(node));
    base.uses = std::make_shared<const std::string>(std::move(uses));
    return base;
}

Data Blueprints::Resolved(const Data& source, int depth) {
    Data node = Extended(source, depth);
    if (const Data parameters = node.Take("params"); !parameters.IsNull())
        Substitute(node, parameters, 0, parameterNames);
    if (Data* children = node.Find("children"); children && !children->Items().empty())
        for (Data& child : children->items) child = Resolved(child, depth + 1);
    return node;
}

std::unique_ptr<Node> Blueprints::Create(const Data& data, std::vector<Unbound>& unbound) {
    auto node = std::make_unique<Node>();
    node->source = &data;
    Fields fields(data, nullptr);
    node->Describe(fields);
    for (const Data& entry : data.Entries()) {
        if (!NamesComponent(entry)) continue;
        fields.Take(entry.key);
        if (entry.IsNull()) continue; // Takes away a component of the template that is extended.
        const TypeInfo* type = Types().Find(entry.key);
        std::unique_ptr<Object> object = type && type->create ? type->create() : nullptr;
        if (!dynamic_cast<Component*>(object.get())) entry.Fail("no component of that name");
        Component* component = node->components.emplace_back(static_cast<Component*>(object.release())).get();
        component->node = node.get();
        unbound.push_back({component, &entry, &data});
    }
    if (const Data* children = fields.Take("children"))
        for (const Data& child : children->Items()) node->Adopt(Create(child, unbound));
    fields.RejectUnknownKeys();
    return node;
}

void Blueprints::Bind(const std::vector<Unbound>& unbound) {
    // Children first, so that a component can check the fields of those below it.
    for (auto entry = unbound.rbegin(); entry != unbound.rend(); ++entry) {
        try {
            Fields::Bind(*entry->component, *entry->data, entry->component->node);
        } catch (const DataError& error) {
            // A key or node that is missing here may be missing from a template that the node uses.
            const auto& uses = entry->node->uses;
            if (!uses || !std::string_view(error.what()).starts_with(*entry->data->file + ":")) throw;
            throw DataError(fmt::format("{}; or in {}, which it uses", error.what(), *uses));
        }
    }
}

Node& detail::LoadPrototype(const Data& reference) {
    return *AppLocal<Blueprints>().TemplateFor(reference).prototype;
}

Node& detail::LoadPrototype(std::string_view name) {
    return LoadPrototype(Data::Parse(std::string(name), std::string(name)));
}

namespace {
std::vector<std::pair<std::string_view, void (*)(std::string_view)>>& NamedTemplates() {
    static std::vector<std::pair<std::string_view, void (*)(std::string_view)>> named;
    return named;
}
} // namespace

void detail::AddNamedTemplate(std::string_view name, void (*load)(std::string_view)) {
    NamedTemplates().emplace_back(name, load);
}

void LoadNamedTemplates() {
    for (const auto& [name, load] : NamedTemplates()) {
        if (!GameData().Exists(fmt::format("templates/{}.yaml", name)))
            throw DataError(
                fmt::format("templates/{}.yaml: no such file, and the game makes a copy of it by name", name));
        load(name);
    }
}

void detail::ThrowNotATemplateOf(const std::type_info& type, std::string_view name) {
    throw DataError(fmt::format("templates/{}.yaml: the root has no {}", name, TypeName(type)));
}

} // namespace engine
