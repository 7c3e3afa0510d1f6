// A file of the rom room that includes the edit room above it: the arrows'
// check must refuse this tree.
#include "edit/edit_outcome.h"
