// The header the upward include reaches.
#pragma once
