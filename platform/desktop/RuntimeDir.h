#pragma once

// The toolkit looks into the user's runtime directory while it starts. Where
// XDG_RUNTIME_DIR names none it can use (unset, relative, missing, someone
// else's or open to others), it makes one, in /tmp or in the current
// directory. Before it starts, this points XDG_RUNTIME_DIR at a fitting
// directory that is there already: the session's /run/user/<uid>, the one
// the toolkit made on an earlier run, or a home directory closed to others.
// Where none is, it is left as it was.
void SettleRuntimeDir();
