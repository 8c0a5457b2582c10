#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// How the engine reads the values and arguments it is handed. Numbers come
// as numbers or as texts that read wholly as one ("51", " 8 "); booleans as
// booleans, numbers (non-zero is true) or the texts True and False. Anything
// else fails with a type mismatch naming the member.

double numberValue(const QVariant &value, const QString &member);
bool booleanValue(const QVariant &value, const QString &member);
QString textValue(const QVariant &value, const QString &member);

// A number within [low, high]; outside fails naming the limit.
double numberWithin(const QVariant &value, const QString &member, double low, double high);
// A whole number within [low, high] (rounded half to even).
int wholeNumberWithin(const QVariant &value, const QString &member, int low, int high);
// A colour 0x00BBGGRR: a whole number from 0 to 16777215.
int colorValue(const QVariant &value, const QString &member);

// The arguments of one call: positional first, then by name (any case).
class CallArguments {
public:
    CallArguments(const QString &member, const QVariantList &positional,
                  const QVariantMap &named = {});

    // The argument at index or under name; an invalid QVariant when absent.
    QVariant at(int index, const QString &name) const;
    // Fails unless exactly between min and max arguments are given and every
    // name is one of names.
    void expect(int min, int max, const QStringList &names = {}) const;
    const QString &member() const { return m_member; }

private:
    QString m_member;
    QVariantList m_positional;
    QVariantMap m_named;
};
