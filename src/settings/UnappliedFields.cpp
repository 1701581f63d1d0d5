/*
 * Lets a save keep the stored values that a load could not apply. Records are flattened into lists
 * of names and typed pointers, so that two or three of them can be walked by one index and
 * compared or copied field by field.
 */
#include "UnappliedFields.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <variant>

namespace {

using Slot = std::variant<QString*, qint16*, quint32*, qint32*>;

// Every field of the file, in the order of the file, with its name; each name of blocks 1-8 is
// unique.
std::vector<std::pair<std::string_view, Slot>> fieldsOf(IniRecords& records) {
    // The pointers lead into the caller's records, which must outlive the list. Callers rely on
    // index i being the same field in each list.
    std::vector<std::pair<std::string_view, Slot>> fields;
    forEachFileField(
        records, [&](std::string_view name, FieldType, auto& value) { fields.emplace_back(name, &value); });
    return fields;
}

bool named(const std::vector<std::string_view>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool sameValue(const Slot& a, const Slot& b) {
    return std::visit(
        [](auto* x, auto* y) {
            // std::visit compiles this for all 16 pairs of pointer types, so the mixed ones need a
            // branch of their own.
            if constexpr (std::is_same_v<decltype(x), decltype(y)>)
                return *x == *y;
            else
                return false;
        },
        a, b);
}

void assign(const Slot& to, const Slot& from) {
    std::visit(
        [](auto* x, auto* y) {
            if constexpr (std::is_same_v<decltype(x), decltype(y)>)
                *x = *y;
        },
        to, from);
}

} // namespace

UnappliedFields::UnappliedFields(IniRecords stored, IniRecords asLoaded, std::vector<std::string_view> names)
    : stored_(std::move(stored)), asLoaded_(std::move(asLoaded)), names_(std::move(names)) {}

IniRecords UnappliedFields::withFieldsOf(IniRecords records, const IniRecords& from,
                                         const std::vector<std::string_view>& names) {
    // fieldsOf needs records it may write to, hence the copy of the const argument.
    IniRecords source = from;
    const auto to = fieldsOf(records);
    const auto values = fieldsOf(source);
    for (std::size_t i = 0; i < to.size(); ++i)
        if (named(names, to[i].first))
            assign(to[i].second, values[i].second);
    return records;
}

void UnappliedFields::keepIn(IniRecords& gathered) const {
    if (names_.empty())
        return;
    IniRecords stored = stored_;
    IniRecords asLoaded = asLoaded_;
    const auto now = fieldsOf(gathered);
    const auto read = fieldsOf(stored);
    const auto loaded = fieldsOf(asLoaded);
    // If the file had 9 and the load left 2 in the control, a gathered 2 becomes 9 again, while a
    // gathered 4 counts as changed and stays.
    for (std::size_t i = 0; i < now.size(); ++i)
        if (named(names_, now[i].first) && sameValue(now[i].second, loaded[i].second))
            assign(now[i].second, read[i].second);
}
