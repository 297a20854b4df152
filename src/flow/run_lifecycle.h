#pragma once

// Small pieces of the run lifecycle that several boxes share (defined in modules_run.cpp).

// Keys the next save-me revival of this run costs: 2 to the power of the revivals used (1, 2, 4, ...).
int SaveMePrice();

// Ends a run that is not revived: the first-run bonus while it is still due, else the end-of-run pages.
void EndRunWithoutRevival();
