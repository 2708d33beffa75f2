// Remembers whom a bullet, hazard or scene object has hurt, so that one touch is one hit.
#pragma once

#include <algorithm>
#include <vector>

namespace lodestep {

class ContactList {
public:
    // So that a pooled owner does not allocate at its first hit, however late that comes.
    ContactList() { m_contacts.reserve(kUsualContacts); }

    bool Contains(int id) const {
        return std::ranges::find(m_contacts, id, &Contact::m_iID) != m_contacts.end();
    }

    // True when the contact is new.
    bool Add(int id) {
        if (Contains(id)) {
            return false;
        }
        m_contacts.push_back({id, kRestFrames});
        return true;
    }

    // True when a touch begins; the end of one is forgotten, so that the next counts again.
    bool Begins(int id, bool isTouching) {
        if (!isTouching) {
            Remove(id);
        }
        return isTouching && Add(id);
    }

    // Counts a frame of lasting contact: true at the first, and at every tenth after it.
    bool Pulse(int id) {
        const auto contact = std::ranges::find(m_contacts, id, &Contact::m_iID);
        if (contact == m_contacts.end()) {
            return Add(id);
        }
        if (--contact->m_iRest == 0) {
            m_contacts.erase(contact);
        }
        return false;
    }

    void Remove(int id) {
        std::erase_if(m_contacts, [id](const Contact& contact) { return contact.m_iID == id; });
    }
    void Clear() { m_contacts.clear(); }

private:
    static constexpr int kRestFrames = 9;
    static constexpr size_t kUsualContacts = 4;

    struct Contact {
        int m_iID;
        int m_iRest;
    };

    std::vector<Contact> m_contacts;
};

}  // namespace lodestep
