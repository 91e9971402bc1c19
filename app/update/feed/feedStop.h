#pragma once
// Asked between the entries of a feed document while it is read: true ends the read, refused as
// stopped. The web check answers whether its thread has been asked to stop.

#include <functional>

using feedStopQuery = std::function<bool()>;
