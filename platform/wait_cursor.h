#pragma once

// The system's wait cursor for the life of the object; the previous cursor comes back after.

namespace numbora {

class TWaitCursor {
public:
    TWaitCursor();
    ~TWaitCursor();
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

} // namespace numbora
