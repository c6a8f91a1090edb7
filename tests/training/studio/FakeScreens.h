#pragma once

#include "training/studio/PatientScreens.h"

#include <QWindow>

// Screens a test adds, removes and reshapes; the first one is the primary
// unless another is named.
class FakeScreens final : public PatientScreens
{
public:
    QList<Screen> list;
    QString primary;
    QStringList moved;

    QList<Screen> screens() const override { return list; }
    QString primaryKey() const override
    {
        if (!primary.isEmpty())
            return primary;
        return list.isEmpty() ? QString() : list.first().key;
    }
    void moveWindow(QWindow*, const QString& key) override { moved << key; }

    void add(const QString& name, const QRect& available)
    {
        list.append({name + QStringLiteral("|Maker|Model|1"), name, available});
        emit screenAdded();
    }
    // As the system does: the signal comes while the screen is still listed.
    void remove(const QString& key)
    {
        emit screenRemoved();
        for (int i = 0; i < list.size(); ++i) {
            if (list[i].key == key) {
                list.removeAt(i);
                break;
            }
        }
    }
    void reshape(const QString& key, const QRect& available)
    {
        for (Screen& screen : list) {
            if (screen.key == key)
                screen.available = available;
        }
        emit availableGeometryChanged();
    }
};

inline QString fakeKey(const QString& name)
{
    return name + QStringLiteral("|Maker|Model|1");
}
