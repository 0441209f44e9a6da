#pragma once

#include "engine/TriviaTransport.h"

#include <memory>

// The trivia service over Qt Network: what the network module holds, and what mirel-import and the tests link in.
std::unique_ptr<TriviaTransport> MakeNetworkTransport();
