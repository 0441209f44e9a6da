// The network module's entry point: the game loads this file when questions are first fetched.

#include "net/NetworkTransport.h"

extern "C" Q_DECL_EXPORT TriviaTransport* MirelMakeTriviaTransport() { return MakeNetworkTransport().release(); }
