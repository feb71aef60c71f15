/*
 * Gives the pure virtual destructor the body that derived destructors call.
 */
#include "support/SharedResource.h"

SharedResource::~SharedResource() = default;
