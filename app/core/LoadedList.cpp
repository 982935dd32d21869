/*
 * Keeps fetched rows as a list model. load() runs the store's fetch and takes its answer only
 * while it is still the latest. setRows() applies the new rows as one span of changed rows plus
 * one removal or insertion, so views keep the delegates of unchanged rows. load() and clear()
 * share m_latestFetch: each raises it, which makes any answer still on its way stale.
 */
#include "core/LoadedList.h"

#include <algorithm>

namespace kobalin {

LoadedList::LoadedList(QObject* parent) : QAbstractListModel(parent) {}

QCoro::Task<bool> LoadedList::load() {
    if (!m_fetch)
        co_return false;
    // The list can be destroyed while the fetch is suspended, so the guard is checked before any
    // member is touched again.
    const QPointer<LoadedList> alive(this);
    // This fetch's ticket; a later load() or clear() raises m_latestFetch, and this answer is then
    // dropped, leaving loading as the newer call set it.
    const quint64 fetch = ++m_latestFetch;
    setLoading(true);
    const Fetched fetched = co_await m_fetch();
    if (!alive || fetch != alive->m_latestFetch)
        co_return false;
    setLoading(false);
    if (fetched.rows) {
        setRows(*fetched.rows);
        setError(QString());
    } else {
        // A failure without text still gives a non-empty error, so error is empty only after a
        // success or a clear().
        setError(fetched.failure.isEmpty() ? QStringLiteral("failed") : fetched.failure);
    }
    setLoaded(true);
    co_return fetched.rows.has_value();
}

void LoadedList::reload() {
    load();
}

void LoadedList::clear() {
    ++m_latestFetch;
    setLoading(false);
    setRows({});
    setError(QString());
    setLoaded(false);
}

void LoadedList::setRows(const QVariantList& rows) {
    // Equal lists emit nothing, not even rowsChanged.
    if (rows == m_rows)
        return;
    const qsizetype oldCount = m_rows.size();
    const qsizetype newCount = rows.size();
    // The rows both lists share at their start and at their end stay; the ones between are replaced.
    const qsizetype shortest = std::min(oldCount, newCount);
    qsizetype head = 0;
    while (head < shortest && m_rows.at(head) == rows.at(head))
        ++head;
    qsizetype tail = 0;
    // Bounded by shortest - head so that head and tail never overlap: old [a,a] and new [a] give
    // head 1 and tail 0, and row 1 is removed.
    while (tail < shortest - head && m_rows.at(oldCount - 1 - tail) == rows.at(newCount - 1 - tail))
        ++tail;
    // Example: old [a,b,c,d] and new [a,x,y,z,d] give head 1, tail 1, oldMiddle 2 and newMiddle 3,
    // so rows 1 and 2 become x and y, and z is inserted at row 3.
    const qsizetype oldMiddle = oldCount - head - tail;
    const qsizetype newMiddle = newCount - head - tail;
    const qsizetype replaced = std::min(oldMiddle, newMiddle);
    for (qsizetype i = head; i < head + replaced; ++i)
        m_rows[i] = rows.at(i);
    if (replaced > 0)
        emit dataChanged(index(int(head)), index(int(head + replaced - 1)), {ItemRole});
    if (oldMiddle > newMiddle) {
        beginRemoveRows({}, int(head + replaced), int(head + oldMiddle - 1));
        m_rows.remove(head + replaced, oldMiddle - newMiddle);
        endRemoveRows();
    } else if (newMiddle > oldMiddle) {
        beginInsertRows({}, int(head + replaced), int(head + newMiddle - 1));
        // Each row inserted in ascending order lands at its final position i.
        for (qsizetype i = head + replaced; i < head + newMiddle; ++i)
            m_rows.insert(i, rows.at(i));
        endInsertRows();
    }
    if (oldCount != newCount)
        emit countChanged();
    emit rowsChanged();
}

QVariant LoadedList::get(int row) const {
    return row >= 0 && row < m_rows.size() ? m_rows.at(row) : QVariant();
}

void LoadedList::watch(QObject* view) {
    m_viewer = view;
}

int LoadedList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant LoadedList::data(const QModelIndex& index, int role) const {
    // Only the item role is served; checkIndex rejects rows out of range and child indexes.
    if (role != ItemRole || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return m_rows.at(index.row());
}

QHash<int, QByteArray> LoadedList::roleNames() const {
    return {{ItemRole, "item"}};
}

void LoadedList::setLoading(bool loading) {
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit loadingChanged();
}

void LoadedList::setError(const QString& error) {
    if (m_error == error)
        return;
    m_error = error;
    emit errorChanged();
}

void LoadedList::setLoaded(bool loaded) {
    if (m_loaded == loaded)
        return;
    m_loaded = loaded;
    emit loadedChanged();
}

} // namespace kobalin
