/// Binds the keys of a data file to the members of a class:
///
///     void GemPack::Describe(Fields& fields) {
///         fields.Required(NAMED(reward, priceText));
///         fields.Optional(NAMED(glow));
///         fields.Action("Buy", &GemPack::Buy);
///     }
///
/// A member may be a bool, a number, a string, a Vec2, an enum with an EnumNames overload, a pointer to an Asset, a
/// Handle, a Template, a Signal<> (wired to actions), a class with Describe(Fields&) or Load(const Data&), or a vector,
/// optional or string-keyed map of these. A member with BoundHandle() and CheckBound(const Fields&) is bound as that
/// handle, then checked. Describe may run several times and must do nothing but describe.
///
/// Numbers that code counts with, spends or divides by are given their range where they are bound, and a value
/// outside it fails the load at its own line:
///
///     fields.AtLeast(0).Required(NAMED(price, dailyClaims));
///     fields.Above(0).Optional(NAMED(scale));
///     fields.Within(1, 1e9).Required(NAMED(health));
///
/// A range covers each number of a vector, optional or map, both of a Vec2, and the BoundedNumber() of a class that
/// stands for one number (a stat with its modifiers, say). Every number is bound with its range: one that any value
/// suits (an offset, a signed change) says so with `fields.Free()`, and a plain Required or Optional of a number does
/// not compile.
///
/// A place in a list that data names by number is an Index, bound with the list that it picks from, which has been
/// bound before it; one whose list is read elsewhere is bound with IndexElsewhere, and the owner of the list checks it:
///
///     fields.Required(NAMED(tabs));
///     fields.Into(NAMED(tabs)).Required(NAMED(currentTab));
///
/// A list or map of things with an `id` (an asset, a component or a class written in place) is bound with
/// `fields.Unique()`, which fails the load at a second thing of an id already taken, naming the first.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Template.h"

#include <limits>
#include <map>
#include <optional>

/// Members followed by their own names, for Fields::Required and Fields::Optional.
#define NAMED(...) #__VA_ARGS__, __VA_ARGS__

namespace engine {

/// Reads one value. Node names are looked up from `scope`, which is null outside scenes and templates.
template <class T>
void Read(const Data& data, T& value, Node* scope = nullptr);

template <class T>
T Read(const Data& data) {
    T value{};
    Read(data, value);
    return value;
}

/// The numbers that a member may hold.
struct Range {
    double least = -std::numeric_limits<double>::infinity();
    double most = std::numeric_limits<double>::infinity();
    bool leastExcluded = false;

    bool Holds(double number) const { return (leastExcluded ? number > least : number >= least) && number <= most; }
    /// As "must be at least 0, not -5".
    std::string Problem(double number) const;
};

// Bounds that the numbers of many classes share.
/// How far a place, size or offset reaches either way, in the 1080 x 1920 layout's pixels or in the field.
inline constexpr double LAYOUT_REACH = 1e4;
/// The most that a scale, a stretch or a pace multiplies by.
inline constexpr double LARGEST_FACTOR = 100;
/// The longest that anything lasts, waits or repeats after, in seconds.
inline constexpr double LONGEST_SECONDS = 1e6;

/// A place in a list, 0 first, that code picks with; the Fields that binds it checks it against its list.
class Index {
public:
    Index(int place = 0) : place(place) {}
    operator int() const { return place; }
    void Load(const Data& data);

    /// Fails the load where the index was written unless `list`, written at `where`, has its place; an index that
    /// was never read from data passes.
    void CheckIn(std::size_t count, std::string_view list, const Data& where) const;

private:
    int place;
    std::shared_ptr<const Data> written;
};

namespace detail {
template <class T>
struct IsIndex : std::false_type {};
template <>
struct IsIndex<Index> : std::true_type {};
template <class T>
struct IsIndex<std::vector<T>> : IsIndex<T> {};
template <class T>
struct IsIndex<std::optional<T>> : IsIndex<T> {};

/// The thing that an element of a list stands for: itself, or what a pointer or handle points to.
template <class T>
const auto& Pointee(const T& element) {
    if constexpr (requires { *element; })
        return *element;
    else
        return element;
}

/// Whether a thing has an id that keys it; one whose id is a kind that many share says so with SHARED_ID.
template <class E>
constexpr bool HasKey() {
    using Thing = std::remove_cvref_t<decltype(Pointee(std::declval<const E&>()))>;
    if constexpr (requires { Thing::SHARED_ID; })
        return false;
    else
        return requires(const Thing& thing) {
            thing.id;
        };
}

/// Whether the members of this type are things with an id: a list or map of them.
template <class T>
constexpr bool Keyed() {
    if constexpr (requires { typename T::mapped_type; })
        return HasKey<typename T::mapped_type>();
    else if constexpr (requires { typename T::value_type; } && !std::same_as<T, std::string>)
        return HasKey<typename T::value_type>();
    else
        return false;
}

/// Whether a range can bound a member of this type.
template <class T>
constexpr bool Rangeable() {
    if constexpr ((std::is_arithmetic_v<T> && !std::same_as<T, bool>) || std::same_as<T, Vec2>)
        return true;
    else if constexpr (requires(const T& member) { member.BoundedNumber(); })
        return true;
    else if constexpr (requires { typename T::mapped_type; })
        return Rangeable<typename T::mapped_type>();
    else if constexpr (requires { typename T::value_type; } && !std::same_as<T, std::string>)
        return Rangeable<typename T::value_type>();
    else
        return false;
}
} // namespace detail

class Fields {
public:
    /// Binds members as Required and Optional do, then fails the load at any of their numbers outside the range.
    class Bounded {
    public:
        template <class... T>
        void Optional(std::string_view keys, T&... members) {
            static_assert((detail::Rangeable<T>() && ...),
                          "a range bounds numbers, and lists, maps and options of them");
            if (!fields.search) (fields.BindOne(NextKey(keys), members, false, &range), ...);
        }
        template <class... T>
        void Required(std::string_view keys, T&... members) {
            static_assert((detail::Rangeable<T>() && ...),
                          "a range bounds numbers, and lists, maps and options of them");
            if (!fields.search) (fields.BindOne(NextKey(keys), members, true, &range), ...);
        }

    private:
        friend class Fields;
        Bounded(Fields& owner, Range within) : fields(owner), range(within) {}

        Fields& fields;
        Range range;
    };

    /// Binds the places of a list, then fails the load at one outside the list.
    template <class List>
    class Places {
    public:
        template <class... T>
        void Optional(std::string_view keys, T&... members) {
            static_assert((detail::IsIndex<T>() && ...), "Into binds an Index, or a list or option of them");
            if (!fields.search) (fields.BindPlace(NextKey(keys), members, false, *this), ...);
        }
        template <class... T>
        void Required(std::string_view keys, T&... members) {
            static_assert((detail::IsIndex<T>() && ...), "Into binds an Index, or a list or option of them");
            if (!fields.search) (fields.BindPlace(NextKey(keys), members, true, *this), ...);
        }

    private:
        friend class Fields;
        Places(Fields& owner, std::string_view name, const List* within) : fields(owner), list(name), of(within) {}

        Fields& fields;
        std::string_view list;
        const List* of; ///< Null when the list is read elsewhere.
    };

    /// Binds lists and maps of things with an id, then fails the load at the second of any id.
    class Ids {
    public:
        template <class... T>
        void Optional(std::string_view keys, T&... members) {
            static_assert((detail::Keyed<T>() && ...), "Unique binds lists and maps of things with an id");
            if (!fields.search) (fields.BindIds(NextKey(keys), members, false), ...);
        }
        template <class... T>
        void Required(std::string_view keys, T&... members) {
            static_assert((detail::Keyed<T>() && ...), "Unique binds lists and maps of things with an id");
            if (!fields.search) (fields.BindIds(NextKey(keys), members, true), ...);
        }

    private:
        friend class Fields;
        explicit Ids(Fields& owner) : fields(owner) {}

        Fields& fields;
    };

    /// Any value suits these numbers: offsets, signed changes, channels that their type already bounds.
    Bounded Free() { return {*this, {}}; }
    Bounded AtLeast(double least) { return {*this, {.least = least}}; }
    Bounded Above(double least, double most = std::numeric_limits<double>::infinity()) {
        return {*this, {.least = least, .most = most, .leastExcluded = true}};
    }
    Bounded Within(double least, double most) { return {*this, {.least = least, .most = most}}; }
    /// The list, bound before, from which the indexes pick.
    template <class List>
    Places<List> Into(std::string_view name, const List& list) {
        return {*this, name, &list};
    }
    /// A list that another file or component reads, whose owner checks the indexes with Index::CheckIn.
    Places<std::vector<int>> IndexElsewhere() { return {*this, "", nullptr}; }
    Ids Unique() { return Ids(*this); }

    /// Fails the load at `where` unless each number of `member` lies in the range; for members that are not bound
    /// by key, such as a list read by hand.
    template <class T>
    void CheckRange(const Data& where, const T& member, const Range& range) const;

    Fields(const Data& data, Node* scopeNode);

    /// Sets everything that `target` describes, and fails on any other key.
    template <class T>
    static void Bind(T& target, const Data& data, Node* scope) {
        Fields fields(data, scope);
        target.Describe(fields);
        fields.RejectUnknownKeys();
    }

    /// `keys` has one key for each member, separated by commas. A member whose key is missing keeps its value.
    template <class... T>
    void Optional(std::string_view keys, T&... members) {
        (Plain<T>(), ...);
        if (!search) (BindOne(NextKey(keys), members, false), ...);
    }

    /// A missing key fails the load, except that of a Handle when a node at or below the component is named after
    /// it (TimeText for timeText), or else the component's own node has a component of that class.
    template <class... T>
    void Required(std::string_view keys, T&... members) {
        (Plain<T>(), ...);
        if (!search) (BindOne(NextKey(keys), members, true), ...);
    }

    /// Lets data wire a signal to a method of the described component, as `Class.Method` or `Node.Method(argument)`.
    template <class Owner, class Result>
    void Action(std::string_view name, Result (Owner::*method)()) {
        if (IsSought(name, false))
            search->found = [owner = static_cast<Owner*>(search->target), method] { (owner->*method)(); };
    }

    template <class Owner, class Result, class Parameter>
    void Action(std::string_view name, Result (Owner::*method)(Parameter)) {
        if (!IsSought(name, true)) return;
        using Value = std::remove_cvref_t<Parameter>;
        auto* owner = static_cast<Owner*>(search->target);
        if constexpr (std::is_base_of_v<Object, Value>) {
            Handle<Value> argument;
            Read(*search->argument, argument, scope);
            search->found = [owner, method, argument] { (owner->*method)(*argument); };
        } else {
            search->found = [owner, method, argument = Read<Value>(*search->argument)] { (owner->*method)(argument); };
        }
    }

    /// Fails the load at `key` unless `valid`.
    void Check(bool valid, std::string_view key, std::string_view problem) const;
    /// False while Describe runs only to look for an action; the members may not be set then.
    bool IsBinding() const { return !search; }

    /// The value of a key, which now counts as known; null when it is missing or null.
    const Data* Take(std::string_view key);
    const Data& Source() const { return source; }
    /// The nearest node of that name or path: below the component, else below its parent, and so on. "." is its own.
    Node* FindNode(std::string_view path, const Data& where) const { return &FindNode(scope, path, where); }
    static Node& FindNode(Node* scope, std::string_view path, const Data& where);
    void RejectUnknownKeys() const;

    static void Wire(const Data& data, Signal<>& signal, Node* scope);

private:
    struct ActionSearch {
        std::string_view name;
        const Data* argument;
        Object* target;
        Callback found;
    };

    template <class T>
    static constexpr void Plain() {
        static_assert(!detail::Rangeable<T>(), "a number is bound with its range: AtLeast, Above, Within, or Free");
        static_assert(!detail::IsIndex<T>(), "an Index is bound with the list that it picks from: Into");
        static_assert(!detail::Keyed<T>(), "a list of things with an id is bound with Unique");
    }

    template <class T, class List>
    void BindPlace(std::string_view key, T& member, bool required, const Places<List>& places) {
        BindOne(key, member, required);
        if (const Data* value = places.of ? source.Find(key) : nullptr) CheckPlaces(*value, member, places);
    }
    template <class T, class List>
    void CheckPlaces(const Data& where, const T& member, const Places<List>& places) const {
        if constexpr (std::same_as<T, Index>) {
            member.CheckIn(places.of->size(), places.list,
                           source.Find(places.list) ? *source.Find(places.list) : source);
        } else if constexpr (requires { member.has_value(); }) {
            if (member) CheckPlaces(where, *member, places);
        } else {
            for (const Index& index : member) CheckPlaces(where, index, places);
        }
    }

    template <class T>
    void BindIds(std::string_view key, T& member, bool required) {
        BindOne(key, member, required);
        const Data* value = source.Find(key);
        if (!value || value->IsNull()) return;
        std::map<std::string, const Data*> firsts;
        std::size_t place = 0;
        for (const auto& element : member) {
            const Data* item = value->IsList() && place < value->items.size() ? &value->items[place] : value;
            ++place;
            if constexpr (requires { element.second; }) {
                if (const Data* entry = value->Find(element.first)) item = entry;
                CheckId(detail::Pointee(element.second), WrittenAt(element.second, *item), firsts);
            } else {
                CheckId(detail::Pointee(element), WrittenAt(element, *item), firsts);
            }
        }
    }
    template <class E>
    static void CheckId(const E& thing, const Data& written, std::map<std::string, const Data*>& firsts) {
        const Data& at = written.Find("id") ? *written.Find("id") : written;
        const auto [first, isNew] = firsts.try_emplace(IdText(thing.id), &at);
        if (!isNew)
            at.Fail(
                fmt::format("{} is taken already, at {}:{}", first->first, *first->second->file, first->second->line));
    }
    template <class Id>
    static std::string IdText(const Id& id) {
        if constexpr (std::is_convertible_v<Id, std::string_view>)
            return std::string(std::string_view(id));
        else if constexpr (std::is_convertible_v<Id, int>)
            return std::to_string(int(id));
        else
            return fmt::format("{}", id);
    }
    /// The data that an element was read from: its asset's or node's own, else its item of the list.
    template <class E>
    static const Data& WrittenAt(const E& element, const Data& item) {
        if constexpr (std::is_pointer_v<E>)
            return element->Source();
        else if constexpr (requires { element->GetNode().Source(); })
            return element->GetNode().Source() ? *element->GetNode().Source() : item;
        else
            return item;
    }

    template <class T>
    void BindOne(std::string_view key, T& member, bool required, const Range* range = nullptr) {
        if constexpr (requires { member.CheckBound(*this); }) {
            BindOne(key, member.BoundHandle(), required);
            member.CheckBound(*this);
        } else if (const Data* value = Take(key)) {
            Read(*value, member, scope);
            if constexpr (detail::Rangeable<T>())
                if (range) CheckRange(*value, member, *range);
        } else if (required && !WireByName(key, member)) {
            source.Fail("`" + std::string(key) + "` is missing" + Lack(key, member));
        }
    }

    template <class T>
    bool WireByName(std::string_view key, Handle<T>& handle) const {
        Node* named = NodeNamedAfter(key);
        handle = named                             ? detail::PartOf<T>(*named)
                 : scope && !std::same_as<T, Node> ? detail::PartOf<T>(*scope)
                                                   : nullptr;
        return handle;
    }
    template <class T>
    bool WireByName(std::string_view, T&) const {
        return false;
    }
    /// Why a handle could not be wired by name, when a node of that name is there.
    template <class T>
    std::string Lack(std::string_view key, Handle<T>&) const {
        const Node* named = NodeNamedAfter(key);
        if (!named) return "";
        const std::string uses = named->Source() && named->Source()->uses
                                     ? fmt::format(", nor do {}, which it uses", *named->Source()->uses)
                                     : "";
        return fmt::format(", and the node {} has no {}{}", named->Path(), TypeName(typeid(T)), uses);
    }
    template <class T>
    std::string Lack(std::string_view, T&) const {
        return "";
    }

    Node* NodeNamedAfter(std::string_view key) const;
    bool IsSought(std::string_view name, bool takesArgument) const;
    static std::string_view NextKey(std::string_view& keys);

    const Data& source;
    Node* scope;
    std::vector<bool> taken;
    ActionSearch* search = nullptr;
};

namespace detail {

void ReadValue(const Data& data, bool& value, Node*);
void ReadValue(const Data& data, int& value, Node*);
void ReadValue(const Data& data, std::int64_t& value, Node*);
void ReadValue(const Data& data, float& value, Node*);
void ReadValue(const Data& data, double& value, Node*);
void ReadValue(const Data& data, std::string& value, Node*);
/// [x, y]; one number for both; or a place in a rectangle: center, top, bottom, left, right, topLeft and so on.
void ReadValue(const Data& data, Vec2& value, Node*);
int ReadChoice(const Data& data, std::span<const char* const> names);

inline void ReadValue(const Data& data, Signal<>& signal, Node* scope) {
    Fields::Wire(data, signal, scope);
}

template <class T>
void ReadValue(const Data& data, T*& asset, Node*) {
    asset = &engine::LoadAsset<std::remove_const_t<T>>(data);
}

template <class T>
void ReadValue(const Data& data, Handle<T>& handle, Node* scope) {
    handle = PartOf<T>(Fields::FindNode(scope, data.Text(), data));
    if (!handle) data.Fail(data.text + " has no " + TypeName(typeid(T)));
}

template <class T>
void ReadValue(const Data& data, Template<T>& value, Node*) {
    value = PartOf<T>(LoadPrototype(data));
    if (!value) data.Fail("the template's root has no " + TypeName(typeid(T)));
}

template <class T>
void ReadValue(const Data& data, std::optional<T>& value, Node* scope) {
    Read(data, value.emplace(), scope);
}

template <class T>
void ReadValue(const Data& data, std::vector<T>& list, Node* scope) {
    list = std::vector<T>(data.Items().size());
    for (std::size_t i = 0; i < list.size(); ++i) Read(data.items[i], list[i], scope);
}

template <class T, class Order>
void ReadValue(const Data& data, std::map<std::string, T, Order>& map, Node* scope) {
    map.clear();
    for (const Data& entry : data.Entries()) Read(entry, map[entry.key], scope);
}

} // namespace detail

template <class T>
void Fields::CheckRange(const Data& where, const T& member, const Range& range) const {
    if (search) return;
    if constexpr (std::is_arithmetic_v<T>) {
        if (!range.Holds(double(member))) where.Fail(range.Problem(double(member)));
    } else if constexpr (std::same_as<T, Vec2>) {
        for (const float number : {member.x, member.y}) CheckRange(where, number, range);
    } else if constexpr (requires { member.BoundedNumber(); }) {
        // Written as {baseValue, ...}, perhaps through a parameter of another file: the line is that of its number, and
        // the key the member's.
        const double number = double(member.BoundedNumber());
        if (range.Holds(number)) return;
        Data at = where.Find("baseValue") ? *where.Find("baseValue") : where;
        at.key = where.key;
        at.Fail(range.Problem(number));
    } else if constexpr (requires { member.has_value(); }) {
        if (member) CheckRange(where, *member, range);
    } else if constexpr (requires { member.begin()->second; }) {
        for (const auto& [key, value] : member) CheckRange(where.Find(key) ? *where.Find(key) : where, value, range);
    } else {
        for (std::size_t i = 0; i < member.size(); ++i)
            CheckRange(where.IsList() && i < where.items.size() ? where.items[i] : where, member[i], range);
    }
}

template <class T>
void Read(const Data& data, T& value, Node* scope) {
    if constexpr (std::is_enum_v<T>)
        value = T(detail::ReadChoice(data, EnumNames(value)));
    else if constexpr (requires { value.Load(data); })
        value.Load(data);
    else if constexpr (requires(Fields & fields) { value.Describe(fields); })
        Fields::Bind(value, data, scope);
    else
        detail::ReadValue(data, value, scope);
}

} // namespace engine
