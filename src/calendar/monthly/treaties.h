// The agreements between forces run their course.
#pragma once

namespace tessaral {

void EndJointOperationRequests();
void AdvanceJointDevelopment();
void CountDownAlliances();

}  // namespace tessaral
