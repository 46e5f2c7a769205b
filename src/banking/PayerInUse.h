#pragma once

#include <QString>

#include <stdexcept>

// A payer cannot be deleted while payments name it as their payer or as the
// recipient of their document: those documents would lose their party.
class PayerInUse : public std::runtime_error
{
public:
    explicit PayerInUse(int documents)
        : std::runtime_error(textFor(documents).toStdString())
        , m_documents(documents)
    {
    }

    int documents() const { return m_documents; }
    // "Nie można usunąć płatnika: używa go 5 dokumentów.", the verb and noun agreeing with the count.
    static QString textFor(int documents);

private:
    int m_documents;
};
