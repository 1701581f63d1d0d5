#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtGlobal>
#include <type_traits>
#include <variant>

// One property a control keeps in the window layout: its key, the member that holds it and the
// value of a missing key. A control lists its properties in one table, in the order they are
// stored; saving and restoring walk it.
template <typename Owner, typename... Members> struct PersistedProperty {
    const char* key;
    std::variant<Members Owner::*...> member;
    std::variant<quint32, qint16, qint32, bool> fallback;
};

// How whole numbers are stored: in their own type, or widened to int.
enum class StoredNumbers { AsDeclared, AsInt };

// Every property of the table under its key.
template <typename Owner, typename Table>
QVariantMap savePersisted(const Owner& owner, const Table& table, StoredNumbers numbers) {
    QVariantMap saved;
    for (const auto& p : table)
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(owner.*member)>;
                if constexpr (std::is_same_v<T, qint16>)
                    if (numbers == StoredNumbers::AsInt) {
                        saved.insert(QString::fromLatin1(p.key), static_cast<int>(owner.*member));
                        return;
                    }
                saved.insert(QString::fromLatin1(p.key), QVariant::fromValue(owner.*member));
            },
            p.member);
    return saved;
}

// The table's properties from their keys; a missing key takes its fallback.
template <typename Owner, typename Table>
void restorePersisted(Owner& owner, const Table& table, const QVariantMap& stored) {
    for (const auto& p : table) {
        const QVariant fallback =
            std::visit([](auto value) { return QVariant::fromValue(value); }, p.fallback);
        const QVariant value = stored.value(QString::fromLatin1(p.key), fallback);
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(owner.*member)>;
                if constexpr (std::is_same_v<T, QVariant>)
                    owner.*member = value;
                else if constexpr (std::is_same_v<T, quint32>)
                    owner.*member = value.toUInt();
                else if constexpr (std::is_same_v<T, bool>)
                    owner.*member = value.toBool();
                else
                    owner.*member = static_cast<T>(value.toInt());
            },
            p.member);
    }
}
