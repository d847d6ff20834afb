# Stands in for a test whose tool is missing.
message(FATAL_ERROR "${MESSAGE}")
