#pragma once

// A screen reader turns the accessibility status on as it starts
// (org.a11y.Status on the session bus). Qt 6.4 reads that status once, as the
// first window comes, and stays off the accessibility bus for good when it
// was off then, whatever the status says later: a screen reader started
// after the program would never find it. Qt 6.8 follows the status. On a
// toolkit older than that, this has it join the accessibility bus whenever
// there is one; called before the toolkit starts.
void LetLateScreenReadersIn();
