#pragma once

// Launchers and services may start the program with standard input, output
// or error closed. The toolkit's next descriptor (its X connection, say)
// would then take that number, and a warning meant for standard error would
// go into it. Each closed one of the three is opened on /dev/null; false
// where that cannot be done.
bool OpenClosedStandardStreams();
